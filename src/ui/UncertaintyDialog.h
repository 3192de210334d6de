#pragma once
// "Nejistota výsledku…": the rating repeated with the correlations' published
// scatter (uncertainty/MonteCarlo) around the window's last calculation; the
// bands of the results, the chance of meeting the duty, the variance shares
// and a histogram of the duty (or of the required area).
#include "model/KALVOST.h"
#include "uncertainty/MonteCarlo.h"

#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QSpinBox;
class QTableWidget;

namespace kv::ui {

class UncertaintyHistogram final : public QWidget {
    Q_OBJECT

public:
    explicit UncertaintyHistogram(QWidget* parent = nullptr);
    // The converged samples of one figure and its marks (5 %, median, 95 %, the deterministic value).
    void setSamples(std::vector<double> values, double p5, double median, double p95, double nominal,
                    const QString& axis);
    int barCount() const { return static_cast<int>(m_counts.size()); }

protected:
    void paintEvent(QPaintEvent* e) override;
    QSize sizeHint() const override { return {520, 240}; }

private:
    std::vector<int> m_counts;
    double m_x0 = 0, m_x1 = 1;
    double m_p5 = 0, m_median = 0, m_p95 = 0, m_nominal = 0;
    QString m_axis;
};

class UncertaintyDialog final : public QDialog {
    Q_OBJECT

public:
    UncertaintyDialog(const KALVOST& k, bool calculated, QWidget* parent = nullptr);
    // Rates the samples asked for and shows them; false with the reason shown when it cannot.
    bool compute();
    const std::optional<uncertainty::Result>& result() const { return m_result; }

private:
    void display(const uncertainty::Result& r);

    const KALVOST& m_k;
    bool m_calculated;
    QSpinBox* m_samples = nullptr;
    QSpinBox* m_seed = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_duty = nullptr;
    QTableWidget* m_bands = nullptr;
    QTableWidget* m_shares = nullptr;
    UncertaintyHistogram* m_histogram = nullptr;
    std::optional<uncertainty::Result> m_result;
};

// The button of the heat-transfer tab: opens the dialog over `k` as the last
// calculation left it; `current` tells whether the window's results still
// belong to the input (no edit or load since the calculation).
class UncertaintyButton final : public QPushButton {
    Q_OBJECT

public:
    UncertaintyButton(const KALVOST& k, std::function<bool()> current, QWidget* parent = nullptr);
};

}  // namespace kv::ui
