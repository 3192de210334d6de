#include "ui/ImageCanvas.h"

#include "analysis/AnalState.h"
#include "graph/AnalGraf.h"
#include "graph/GrafXY.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace kv::ui {

namespace {

QColor rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

Qt::PenStyle penStyle(int drawStyle)
{
    switch (drawStyle) {
        case 1:
            return Qt::DashLine;
        case 2:
            return Qt::DotLine;
        case 3:
            return Qt::DashDotLine;
        case 4:
            return Qt::DashDotDotLine;
        case 5:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

ImageCanvas::ImageCanvas(QSize size, double dpi) : m_dpi(dpi) { resize(size, dpi); }

void ImageCanvas::resize(QSize size, double dpi)
{
    m_dpi = dpi > 0 ? dpi : 96;
    m_img = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(m_dpi / 0.0254));
    m_img.setDotsPerMeterX(dpm);
    m_img.setDotsPerMeterY(dpm);
    m_img.fill(rgb(BackColor));
}

double ImageCanvas::Width() const { return m_img.width() * 1440.0 / m_dpi; }
double ImageCanvas::Height() const { return m_img.height() * 1440.0 / m_dpi; }

double ImageCanvas::px(double x) const { return (x - scaleLeft()) / scaleWidth() * m_img.width(); }
double ImageCanvas::py(double y) const { return (y - scaleTop()) / scaleHeight() * m_img.height(); }

QFont ImageCanvas::currentFont() const
{
    QFont f = Font.empty() ? QGuiApplication::font() : QFont(fromUtf8(Font));
    f.setPointSizeF(FontSize > 0 ? FontSize : 8);
    f.setBold(FontBold);
    return f;
}

double ImageCanvas::TextHeight(const std::string&) const
{
    const QFontMetricsF fm(currentFont(), &m_img);
    return fm.height() * scaleHeight() / m_img.height();
}

double ImageCanvas::TextWidth(const std::string& text) const
{
    const QFontMetricsF fm(currentFont(), &m_img);
    return fm.horizontalAdvance(fromUtf8(text)) * scaleWidth() / m_img.width();
}

void ImageCanvas::drawLine(kv::Pt a, kv::Pt b, uint32_t color)
{
    QPainter p(&m_img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rgb(color), DrawWidth, penStyle(DrawStyle), Qt::RoundCap));
    p.drawLine(QPointF(px(a.x), py(a.y)), QPointF(px(b.x), py(b.y)));
}

void ImageCanvas::drawBox(kv::Pt a, kv::Pt b, uint32_t color, bool filledWithColor)
{
    QPainter p(&m_img);
    p.setPen(QPen(rgb(color), DrawWidth, penStyle(DrawStyle)));
    if (filledWithColor)
        p.setBrush(rgb(color));
    else if (FillStyle == 0)
        p.setBrush(rgb(FillColor));
    else
        p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(px(a.x), py(a.y)), QPointF(px(b.x), py(b.y))).normalized());
}

void ImageCanvas::drawCircle(kv::Pt c, double radius, uint32_t color)
{
    QPainter p(&m_img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rgb(color), DrawWidth, penStyle(DrawStyle)));
    p.setBrush(FillStyle == 0 ? QBrush(rgb(FillColor)) : QBrush(Qt::NoBrush));
    const double r = std::fabs(radius / scaleWidth() * m_img.width());
    p.drawEllipse(QPointF(px(c.x), py(c.y)), r, r);
}

void ImageCanvas::drawPoint(kv::Pt pt, uint32_t color)
{
    QPainter p(&m_img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rgb(color), std::max(1, DrawWidth), Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(px(pt.x), py(pt.y)));
}

void ImageCanvas::drawText(kv::Pt topLeft, const std::string& text)
{
    QPainter p(&m_img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(currentFont());
    p.setPen(rgb(ForeColor));
    p.drawText(QRectF(px(topLeft.x), py(topLeft.y), m_img.width() * 2.0, m_img.height() * 2.0),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, fromUtf8(text));
}

void ImageCanvas::clear() { m_img.fill(rgb(BackColor)); }

bool ImageCanvas::copyToClipboard()
{
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb)
        return false;
    cb->setImage(m_img);
    return true;
}

bool ImageCanvas::savePng(const QString& path) const { return m_img.save(path, "PNG"); }

bool saveAnalysisGraphPng(const QString& path, int volba, QSize size)
{
    const kv::AnalState& s = kv::analState();
    if (volba < 0 || volba >= kv::kGrafVoleb)
        return false;
    const auto popisy = kv::grafPopisy(s, {});
    kv::GrafXY g;
    kv::nastavGrafAnalyzy(g, s, volba, popisy[static_cast<size_t>(volba)]);
    ImageCanvas canvas(size, 96);
    canvas.Cls();
    if (!g.Draw(canvas))
        return false;
    return canvas.savePng(path);
}

}  // namespace kv::ui
