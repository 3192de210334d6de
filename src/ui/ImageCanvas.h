#pragma once
// A canvas painted with QPainter into an image: the back buffer of the graph and
// sketch windows, and the picture saved as PNG or put on the clipboard.
#include "graph/Canvas.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace kv::ui {

class ImageCanvas final : public kv::Canvas {
public:
    // Size in pixels at `dpi` dots per inch (the twips of Width() follow from both).
    explicit ImageCanvas(QSize size = QSize(640, 480), double dpi = 96);

    // New size; the picture is cleared.
    void resize(QSize size, double dpi);
    QSize size() const { return m_img.size(); }
    const QImage& image() const { return m_img; }

    double Width() const override;
    double Height() const override;
    double TextHeight(const std::string& text) const override;
    double TextWidth(const std::string& text) const override;
    bool copyToClipboard() override;
    bool savePng(const QString& path) const;

protected:
    void drawLine(kv::Pt a, kv::Pt b, uint32_t color) override;
    void drawBox(kv::Pt a, kv::Pt b, uint32_t color, bool filledWithColor) override;
    void drawCircle(kv::Pt c, double radius, uint32_t color) override;
    void drawPoint(kv::Pt p, uint32_t color) override;
    void drawText(kv::Pt topLeft, const std::string& text) override;
    void clear() override;

private:
    double px(double x) const;
    double py(double y) const;
    QFont currentFont() const;
    QImage m_img;
    double m_dpi;
};

// Renders the graph of option `volba` (0..6) of the finished analysis, as the
// graph window shows it, into a PNG file. False when there is nothing to plot
// (the user is told, as in the window) or the file cannot be written.
bool saveAnalysisGraphPng(const QString& path, int volba, QSize size = QSize(800, 560));

}  // namespace kv::ui
