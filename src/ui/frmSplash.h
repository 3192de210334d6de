#pragma once
// The start-up window: picture, title, description, platform line and version.
// A key, or a click on the frame or the description, closes it.
#include <QDialog>
#include <QPixmap>

class QLabel;

namespace kv::ui {

class frmSplash final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSplash)

public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLabel* m_description = nullptr;
};

// A sketch of a shell-and-tube exchanger: shell, tube bundle, baffles, nozzles.
QPixmap exchangerPicture(int width, int height);

}  // namespace kv::ui
