#include "graph/GrafXY.h"

#include "base/CheckedMath.h"
#include "base/Format.h"
#include "base/RunError.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace kv {

namespace {

constexpr uint32_t kBlue = 0x0000FF, kRed = 0xFF0000, kBlack = 0x000000, kCyan = 0x00FFFF, kMagenta = 0xFF00FF,
                   kYellow = 0xFFFF00, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

bool nearlyZero(double a, double b) { return std::fabs(a) < 1e-25 && std::fabs(b) < 1e-25; }

// The frame, ticks, labels and titles are decoration: one that fails is left out
// and the rest is still drawn.
template <class F>
void tolerant(F&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

GrafXY::GrafXY()
{
    struct Def {
        uint32_t color;
        int16_t body;
    };
    static constexpr Def defs[] = {{kBlue, 1},   {kRed, 2},   {kBlack, 3}, {kCyan, 4}, {kMagenta, 5},
                                   {kYellow, 7}, {kGreen, 8}, {kBlue, 9},  {kRed, 1},  {kBlack, 4}};
    for (int k = 1; k <= 10; ++k) {
        m_color[static_cast<size_t>(k)] = defs[k - 1].color;
        m_caru[static_cast<size_t>(k)] = 1;
        m_body[static_cast<size_t>(k)] = defs[k - 1].body;
    }
    m_hodnoty.reserve(kMaxHodnot);
}

void GrafXY::checkIndex(int k)
{
    if (k < 0 || k > kMaxFce)
        raise(ErrSubscript);
}

void GrafXY::Add(std::span<const double> x, std::span<const double> y, int odkud, int kam, int dolniMez)
{
    const int n = kam - odkud + 1;
    if (m_pocFce >= kMaxFce || n < 0 || m_hodnoty.size() + 2 * static_cast<size_t>(n) > kMaxHodnot)
        raise(ErrSubscript);
    for (int i = odkud; i <= kam; ++i) {
        const long j = static_cast<long>(i) - dolniMez;
        if (j < 0 || static_cast<size_t>(j) >= x.size() || static_cast<size_t>(j) >= y.size())
            raise(ErrSubscript);
    }
    ++m_pocFce;
    const auto k = static_cast<size_t>(m_pocFce);
    m_start[k] = static_cast<int>(m_hodnoty.size());
    m_pocet[k] = n;
    for (int i = odkud; i <= kam; ++i) {
        const auto j = static_cast<size_t>(i - dolniMez);
        m_hodnoty.push_back(x[j]);
        m_hodnoty.push_back(y[j]);
    }
}

uint32_t GrafXY::Color(int k) const
{
    checkIndex(k);
    return m_color[static_cast<size_t>(k)];
}

void GrafXY::setColor(int k, uint32_t rgb)
{
    if (k >= 1 && k <= 10)
        m_color[static_cast<size_t>(k)] = rgb & 0xFFFFFF;
}

int16_t GrafXY::Caru(int k) const
{
    checkIndex(k);
    return m_caru[static_cast<size_t>(k)];
}

void GrafXY::setCaru(int k, int16_t v)
{
    checkIndex(k);
    if (v >= 0 && v <= 2)
        m_caru[static_cast<size_t>(k)] = v;
}

int16_t GrafXY::Body(int k) const
{
    checkIndex(k);
    return m_body[static_cast<size_t>(k)];
}

void GrafXY::setBody(int k, int16_t v)
{
    checkIndex(k);
    if (v >= 0 && v <= 9)
        m_body[static_cast<size_t>(k)] = v;
}

bool GrafXY::VedlOsa(int k) const
{
    checkIndex(k);
    return m_vedlOsa[static_cast<size_t>(k)];
}

void GrafXY::setVedlOsa(int k, bool v)
{
    checkIndex(k);
    m_vedlOsa[static_cast<size_t>(k)] = v;
    updateSecondaryFlag();
}

void GrafXY::updateSecondaryFlag()
{
    m_vedlejsi = false;
    for (int k = 1; k <= m_pocFce; ++k)
        m_vedlejsi = m_vedlejsi || m_vedlOsa[static_cast<size_t>(k)];
}

void GrafXY::setName(int k, std::string name)
{
    checkIndex(k);
    m_name[static_cast<size_t>(k)] = std::move(name);
}

const std::string& GrafXY::Name(int k) const
{
    checkIndex(k);
    return m_name[static_cast<size_t>(k)];
}

void GrafXY::setConverged(int k, std::vector<bool> ok)
{
    checkIndex(k);
    m_ok[static_cast<size_t>(k)] = std::move(ok);
}

bool GrafXY::converged(int k, int i) const
{
    checkIndex(k);
    const auto& ok = m_ok[static_cast<size_t>(k)];
    return i < 0 || static_cast<size_t>(i) >= ok.size() || ok[static_cast<size_t>(i)];
}

int GrafXY::pocetBodu(int k) const
{
    checkIndex(k);
    return k <= m_pocFce ? m_pocet[static_cast<size_t>(k)] : 0;
}

Pt GrafXY::bod(int k, int i) const
{
    if (k < 1 || k > m_pocFce || i < 0 || i >= m_pocet[static_cast<size_t>(k)])
        raise(ErrSubscript);
    const auto j = static_cast<size_t>(m_start[static_cast<size_t>(k)] + 2 * i);
    return {m_hodnoty[j], m_hodnoty[j + 1]};
}

double GrafXY::RevY(double y, int k) const
{
    if (VedlOsa(k))
        return m_dY - cdiv((y - Ymin1) * m_dY, m_dY1);
    return m_dY - (y - Ymin);
}

double GrafXY::Log10(double x) { return cdiv(clog(x), std::log(10.0)); }

void GrafXY::MezeX(double Xmi, double Xma, double& lo, double& hi)
{
    const double d = 0.05 * std::fabs(Xma - Xmi);
    const double step = cpow(10.0, std::floor(Log10(d)) + 1);
    double l = step * std::floor(Xmi / step);
    if (Xmi - l > d && l + step / 2 < Xmi)
        l += step / 2;
    double h = step * (std::floor(Xma / step) + 1);
    if (h - Xma > d && h - step / 2 > Xma)
        h -= step / 2;
    lo = l;
    hi = h;
}

void GrafXY::MezeOs()
{
    if (NiceAxes) {
        MezeOsNice();
        return;
    }
    m_xMax = m_yMax = m_y1Max = -1e15;
    m_xMin = m_yMin = m_y1Min = 1e15;
    for (int k = 1; k <= m_pocFce; ++k) {
        const bool sec = m_vedlOsa[static_cast<size_t>(k)];
        for (int i = 0; i < m_pocet[static_cast<size_t>(k)]; ++i) {
            if (!converged(k, i))
                continue;
            const Pt p = bod(k, i);
            if (p.x > m_xMax)
                m_xMax = p.x;
            if (p.x < m_xMin)
                m_xMin = p.x;
            if (sec) {
                m_vedlejsi = true;
                if (p.y > m_y1Max)
                    m_y1Max = p.y;
                if (p.y < m_y1Min)
                    m_y1Min = p.y;
            } else {
                if (p.y > m_yMax)
                    m_yMax = p.y;
                if (p.y < m_yMin)
                    m_yMin = p.y;
            }
        }
    }
    // Each axis on its own: an extent without spread has no nice limits, and
    // leaves only its own range unset.
    auto round = [](double& mn, double& mx, double& rangeMin, double& rangeMax) {
        if (mx <= -1e15)
            return;
        double lo = 0, hi = 0;
        try {
            MezeX(mn, mx, lo, hi);
        } catch (const RunError&) {
            return;
        }
        if (mn < 1e15)
            mn = lo;
        mx = hi;
        if (nearlyZero(rangeMin, rangeMax)) {
            rangeMin = mn;
            rangeMax = mx;
        }
    };
    round(m_xMin, m_xMax, Xmin, Xmax);
    round(m_yMin, m_yMax, Ymin, Ymax);
    if (m_vedlejsi)
        round(m_y1Min, m_y1Max, Ymin1, Ymax1);
}

std::string GrafXY::RoundX(double x)
{
    const double a = std::fabs(x);
    const char* pattern = a < 1e-10   ? "0.0"
                          : a < 0.001 ? "0.000E-00"
                          : a < 0.099 ? "0.000"
                          : a < 99.9  ? "0.00"
                          : a < 9999  ? "#0.0"
                                      : "0.00E+00";
    return formatPicture(x, pattern);
}

void GrafXY::Clear()
{
    m_pocFce = 0;
    for (auto& ok : m_ok)
        ok.clear();
    for (auto& n : m_name)
        n.clear();
    m_hodnoty.clear();
    m_pocet.fill(0);
    m_start.fill(0);
    m_vedlejsi = false;
    nX = 6;
    nY = 4;
    nY1 = 4;
}

bool GrafXY::Draw(Canvas& c)
{
    const std::string font = c.Font;
    const double fontSize = c.FontSize;
    tolerant([&] { MezeOs(); });

    m_dX = Xmax - Xmin;
    m_dY = Ymax - Ymin;
    m_dY1 = Ymax1 - Ymin1;
    // A secondary series without spread cannot be placed on its axis either.
    if (m_dX == 0 || m_dY == 0 || (m_vedlejsi && m_dY1 == 0))
        return false;
    // The caller's font and line style come back however the drawing ends.
    auto restoring = [&](auto&& step) {
        try {
            step();
        } catch (...) {
            c.DrawStyle = 0;
            c.Font = font;
            c.FontSize = fontSize;
            throw;
        }
        c.Font = font;
        c.FontSize = fontSize;
        return true;
    };
    if (NiceAxes)
        return restoring([&] { drawNice(c); });
    const double dX = m_dX, dY = m_dY, dY1 = m_dY1;

    const double k = m_vedlejsi ? 1.2 : 1.1;
    tolerant([&] { c.Scale(-0.15 * dX, -0.1 * dY, k * dX, 1.2 * dY); });
    tolerant([&] { c.Line({0, 0}, {dX, dY}, c.ForeColor, BoxKind::B); });

    tolerant([&] {
        const double sY = cdiv(dY, nY);
        for (int i = 0; i <= nY; ++i) {
            c.Line({0, i * sY}, {0.02 * dX, i * sY});
            if (!m_vedlejsi)
                c.Line({0.98 * dX, i * sY}, {dX, i * sY});
        }
    });
    if (m_vedlejsi)
        tolerant([&] {
            const double sY1 = cdiv(dY, nY1);
            for (int i = 0; i <= nY1; ++i)
                c.Line({dX, i * sY1}, {0.98 * dX, i * sY1});
        });
    tolerant([&] {
        const double sX = cdiv(dX, nX);
        for (int i = 0; i <= nX; ++i) {
            c.Line({i * sX, 0}, {i * sX, 0.02 * dY});
            c.Line({i * sX, dY}, {i * sX, 0.98 * dY});
        }
    });

    c.FontSize = c.Width() < 4500 ? 6 : fontSize;
    auto printAt = [&](double x, double y, const std::string& text) {
        c.CurrentX = x;
        c.CurrentY = y;
        c.Print(text);
    };
    tolerant([&] {
        const double sY = cdiv(dY, nY);
        for (int i = 0; i <= nY; ++i)
            printAt(-0.13 * dX, i * sY - 0.01 * dY, RoundX(Ymax - i * sY));
    });
    tolerant([&] {
        const double sX = cdiv(dX, nX);
        const int krok = nX > 6 ? 2 : 1;
        for (int i = 0; i <= nX; i += krok)
            printAt(i * sX - 0.02 * dX, 1.03 * dY, RoundX(Xmin + i * sX));
    });
    if (m_vedlejsi)
        tolerant([&] {
            const double sY1 = cdiv(dY, nY1);
            for (int i = 0; i <= nY1; ++i)
                printAt(1.03 * dX, i * sY1 - 0.02 * dY, RoundX(Ymax1 - i * cdiv(dY1, nY1)));
        });

    if (!PopisX.empty())
        tolerant([&] {
            const double L = static_cast<double>(utf8Length(PopisX));
            printAt(0.625 * dX - L / 100 * dX, 1.09 * dY, PopisX);
        });
    if (!PopisY.empty())
        tolerant([&] { printAt(-0.14 * dX, -0.097 * dY, PopisY); });
    if (!PopisY1.empty())
        tolerant([&] { printAt(0.95 * dX, -0.097 * dY, PopisY1); });
    if (!Title.empty())
        tolerant([&] {
            const double L = static_cast<double>(utf8Length(Title));
            double y = -0.085 * dY;
            c.FontSize = 12;
            c.FontBold = true;
            if (c.Width() < 6000) {
                c.FontSize = 10;
                y = -0.095 * dY;
            }
            printAt(0.625 * dX - L / 40 * dX, y, Title);
        });
    c.FontBold = false;
    c.FontSize = 8;

    return restoring([&] { drawSeries(c); });
}

// The polylines (a point that did not converge breaks its line), then the
// symbols; the points that did not converge get a red cross of their own.
void GrafXY::drawSeries(Canvas& c)
{
    c.DrawWidth = m_silaCar;
    for (int s = 1; s <= m_pocFce; ++s) {
        const auto ks = static_cast<size_t>(s);
        if (m_caru[ks] <= 0 || m_pocet[ks] == 0)
            continue;
        if (m_caru[ks] == 2)
            c.DrawStyle = 2;
        bool open = false;
        for (int i = 0; i < m_pocet[ks]; ++i) {
            if (!converged(s, i)) {
                open = false;
                continue;
            }
            const Pt p = bod(s, i);
            const Pt q{p.x - Xmin, RevY(p.y, s)};
            if (open)
                c.LineTo(q, m_color[ks]);
            else
                c.PSet(q, m_color[ks]);
            open = true;
        }
        c.DrawStyle = 0;
    }
    c.DrawWidth = 1;
    for (int s = 1; s <= m_pocFce; ++s) {
        const auto ks = static_cast<size_t>(s);
        if (m_body[ks] <= 0)
            continue;
        for (int i = 0; i < m_pocet[ks]; ++i) {
            if (!converged(s, i))
                continue;
            const Pt p = bod(s, i);
            Marker(p.x - Xmin, RevY(p.y, s), m_body[ks], m_velBodu, m_color[ks], c);
        }
    }
    for (int s = 1; s <= m_pocFce; ++s) {
        for (int i = 0; i < m_pocet[static_cast<size_t>(s)]; ++i) {
            if (converged(s, i))
                continue;
            // Kept on the frame when its value lies outside the range.
            const Pt p = bod(s, i);
            const double x = std::isfinite(p.x) ? std::clamp(p.x - Xmin, 0.0, m_dX) : 0.0;
            const double y = std::isfinite(p.y) ? std::clamp(RevY(p.y, s), 0.0, m_dY) : m_dY;
            Marker(x, y, 9, std::max<int>(m_velBodu, 1) * 4, kNonConverged, c);
        }
    }
}

void GrafXY::Marker(double x, double y, int symbol, int size, uint32_t color, Canvas& c) const
{
    c.DrawWidth = 1;
    const double h = std::sqrt(std::max(size, 0)) * 0.001 * m_dY;
    const double ratio = m_dY != 0 ? m_dX / m_dY : 0.0;
    const double w = h * ratio * 0.7;
    // Radii are horizontal units, so the vertical half-size is converted with the
    // axis ratio; this keeps the circles as large as the squares on any scale.
    const double r = w;
    auto withFill = [&](uint32_t fill, auto&& draw) {
        const uint32_t oldColor = c.FillColor;
        const int oldStyle = c.FillStyle;
        c.FillColor = fill;
        c.FillStyle = 0;
        draw();
        c.FillColor = oldColor;
        c.FillStyle = oldStyle;
    };
    switch (symbol) {
        case 1:
            withFill(kWhite, [&] { c.Line({x - w, y - h}, {2 * w, 2 * h}, color, BoxKind::B, true); });
            break;
        case 2:
            c.Line({x - w, y - h}, {2.2 * w, 2.2 * h}, color, BoxKind::BF, true);
            break;
        case 3:
            withFill(kWhite, [&] { c.Circle({x, y}, r, color); });
            break;
        case 4:
            withFill(color, [&] { c.Circle({x, y}, r, color); });
            break;
        case 5:
        case 6:
            c.Line({x + w, y + h / 3}, {-w, -2 * h}, color, BoxKind::None, true);
            c.LineTo({-w, 2 * h}, color, true);
            c.LineTo({x + w, y + h / 3});
            if (symbol == 6)
                withFill(color, [&] { c.Circle({x, y - 0.25 * h}, 0.24 * h * ratio, color); });
            break;
        case 7:
            c.Line({x - w, y - h / 3}, {w, 2 * h}, color, BoxKind::None, true);
            c.LineTo({w, -2 * h}, color, true);
            c.LineTo({x - w, y - h / 3});
            break;
        case 8:
            c.Line({x, y + 1.6 * h}, {0, -3.2 * h}, color, BoxKind::None, true);
            c.Line({x + 1.6 * w, y}, {-3.2 * w, 0}, color, BoxKind::None, true);
            break;
        case 9: {
            const double h2 = 1.6 * h, w2 = 1.6 * w;
            c.Line({x - 0.5 * w2, y + 0.5 * h2}, {x + 0.6 * w2, y - 0.6 * h2}, color);
            c.Line({x - 0.5 * w2, y - 0.5 * h2}, {x + 0.6 * w2, y + 0.6 * h2}, color);
            break;
        }
        default:
            break;
    }
}

}  // namespace kv
