#pragma once
// XY graph: up to 50 series of points, rounded automatic axis ranges, a framed
// plot with ticks, labels, captions, title, polylines and point symbols, and an
// optional secondary Y axis on the right. Draws through an abstract canvas.
#include "graph/Canvas.h"
#include "graph/NiceTicks.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kv {

// Why a graph was not drawn; the window says it in a box titled "GrafXY".
inline constexpr const char* kTextZeroRange = "Rozsah osy X nebo Y je nulový!";

class GrafXY {
public:
    static constexpr int kMaxFce = 50;
    static constexpr int kMaxHodnot = 1000;
    static constexpr uint32_t kNonConverged = 0xFF0000;  // the cross of a point that did not converge
    static constexpr uint32_t kGridColor = 0xDDDDDD;

    GrafXY();

    // Axis ranges; a pair that is nearly zero (both below 1e-25) is chosen automatically.
    double Xmin = 0, Xmax = 0;
    double Ymin = 0, Ymax = 0;
    double Ymin1 = 0, Ymax1 = 0;
    int16_t nX = 6;
    int16_t nY = 4;
    int16_t nY1 = 4;
    std::string Title;
    std::string PopisX, PopisY, PopisY1;
    // Ticks on round values (1, 2, 2.5, 5 x 10^n) with the limits on whole steps,
    // light grid lines and a legend; off, the graph keeps its classic layout of
    // nX x nY equal divisions of the rounded range.
    bool NiceAxes = false;

    // Draws the whole graph; false when an axis range is zero (kTextZeroRange)
    // and nothing was drawn. Errors while drawing the series propagate.
    bool Draw(Canvas& c);

    // Appends a series of the points x(i), y(i), i = odkud..kam, of two arrays
    // whose first element has the index dolniMez. Error 9 past 50 series or 1000 values.
    void Add(std::span<const double> x, std::span<const double> y, int odkud, int kam, int dolniMez = 0);

    uint32_t Color(int k) const;
    void setColor(int k, uint32_t rgb);  // series 1..10 only
    double RevY(double y, int k) const;
    int16_t Caru(int k) const;
    void setCaru(int k, int16_t v);  // 0 none, 1 solid, 2 dotted
    int16_t Body(int k) const;
    void setBody(int k, int16_t v);  // symbol 0..9
    int16_t PocFce() const { return m_pocFce; }
    bool VedlOsa(int k) const;
    void setVedlOsa(int k, bool v);
    void Marker(double x, double y, int symbol, int size, uint32_t color, Canvas& c) const;
    int16_t VelBodu() const { return m_velBodu; }
    void setVelBodu(int16_t v) { m_velBodu = v; }
    static std::string RoundX(double x);
    void MezeOs();
    static bool Do_schranky(Canvas& c) { return c.copyToClipboard(); }
    static double Log10(double x);
    static void MezeX(double Xmi, double Xma, double& lo, double& hi);
    void Clear();
    int SilaCar() const { return m_silaCar; }
    void setSilaCar(int v)
    {
        if (v > 0)
            m_silaCar = v;
    }

    // Name of series k in the legend (drawn when more than one series is named).
    void setName(int k, std::string name);
    const std::string& Name(int k) const;
    // Per-point status of series k (0-based, in the order added): a point that is
    // false did not converge; it is drawn apart, breaks the line and is left out
    // of the automatic axis ranges. Missing entries count as converged.
    void setConverged(int k, std::vector<bool> ok);
    bool converged(int k, int i) const;

    // Number of points of series k, and its i-th point (0-based).
    int pocetBodu(int k) const;
    Pt bod(int k, int i) const;

private:
    static void checkIndex(int k);
    void MezeOsNice();
    void drawNice(Canvas& c);
    void drawSeries(Canvas& c);
    void drawLegend(Canvas& c);
    void updateSecondaryFlag();

    std::vector<double> m_hodnoty;  // x, y, x, y, ... of all series in order
    int16_t m_pocFce = 0;
    std::array<int, kMaxFce + 1> m_pocet{};
    std::array<int, kMaxFce + 1> m_start{};  // index of the series' first value
    std::array<uint32_t, kMaxFce + 1> m_color{};
    std::array<int16_t, kMaxFce + 1> m_caru{};
    std::array<int16_t, kMaxFce + 1> m_body{};
    std::array<bool, kMaxFce + 1> m_vedlOsa{};
    std::array<std::string, kMaxFce + 1> m_name{};
    std::array<std::vector<bool>, kMaxFce + 1> m_ok{};
    int16_t m_velBodu = 1;
    int m_silaCar = 1;

    double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0, m_y1Min = 0, m_y1Max = 0;
    bool m_vedlejsi = false;  // some series uses the secondary axis
    double m_dX = 0, m_dY = 0, m_dY1 = 0;
    double m_stepX = 0, m_stepY = 0, m_stepY1 = 0;  // tick steps of the nice axes
};

}  // namespace kv
