#include "graph/Canvas.h"

#include <cmath>

namespace kv {

void Canvas::Scale(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    onScale();
}

void Canvas::Line(Pt a, Pt b, std::optional<uint32_t> color, BoxKind kind, bool bRelative)
{
    if (bRelative)
        b = {a.x + b.x, a.y + b.y};
    const uint32_t c = color.value_or(ForeColor);
    if (kind == BoxKind::None)
        drawLine(a, b, c);
    else
        drawBox(a, b, c, kind == BoxKind::BF);
    CurrentX = b.x;
    CurrentY = b.y;
}

void Canvas::LineTo(Pt b, std::optional<uint32_t> color, bool bRelative)
{
    Line({CurrentX, CurrentY}, b, color, BoxKind::None, bRelative);
}

void Canvas::PSet(Pt p, std::optional<uint32_t> color)
{
    drawPoint(p, color.value_or(ForeColor));
    CurrentX = p.x;
    CurrentY = p.y;
}

void Canvas::Circle(Pt c, double radius, std::optional<uint32_t> color)
{
    drawCircle(c, std::fabs(radius), color.value_or(ForeColor));
    CurrentX = c.x;
    CurrentY = c.y;
}

void Canvas::Print(const std::string& text)
{
    drawText({CurrentX, CurrentY}, text);
    CurrentY += TextHeight(text);
    CurrentX = m_x1;
}

void Canvas::Cls()
{
    clear();
    CurrentX = 0;
    CurrentY = 0;
}

// A point is 20 twips; a line of text is about 1.2 times the font size.
double Canvas::TextHeight(const std::string&) const
{
    const double h = Height();
    return h > 0 ? FontSize * 20.0 * 1.2 * scaleHeight() / h : 0.0;
}

double Canvas::TextWidth(const std::string& text) const
{
    const double w = Width();
    return w > 0 ? static_cast<double>(utf8Length(text)) * FontSize * 20.0 * 0.55 * scaleWidth() / w : 0.0;
}

}  // namespace kv
