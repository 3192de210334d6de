#include "base/RunError.h"
#include "graph/GrafXY.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedIO.h"

#include "support/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;
using kvtest::errorOf;
using Kind = RecordingCanvas::Kind;

namespace {

void add(GrafXY& g, const std::vector<double>& x, const std::vector<double>& y)
{
    g.Add(x, y, 0, static_cast<int>(x.size()) - 1);
}

// Plain lines drawn before the first point of a polyline: frame ticks.
std::vector<RecordingCanvas::Op> ticks(const RecordingCanvas& c)
{
    std::vector<RecordingCanvas::Op> r;
    for (const auto& op : c.ops) {
        if (op.kind == Kind::Point)
            break;
        if (op.kind == Kind::Line)
            r.push_back(op);
    }
    return r;
}

}  // namespace

TEST(GrafXYRanges, MezeXRoundsOutwardToNiceLimits)
{
    struct Case {
        double mi, ma, lo, hi;
    };
    const Case cases[] = {
        {0, 37, 0, 40},                      // a whole step above the data
        {7, 37, 5, 40},                      // half a step taken off below
        {-37, 0, -40, 5},                    // and above
        {12, 88, 10, 90}, {0, 100, 0, 105},  // the top is never the data maximum itself
        {1, 4, 1, 4.5},
    };
    for (const auto& c : cases) {
        double lo = -1, hi = -1;
        GrafXY::MezeX(c.mi, c.ma, lo, hi);
        EXPECT_DOUBLE_EQ(lo, c.lo) << c.mi << ".." << c.ma;
        EXPECT_DOUBLE_EQ(hi, c.hi) << c.mi << ".." << c.ma;
    }
    double lo = 0, hi = 0;
    EXPECT_EQ(errorOf([&] { GrafXY::MezeX(5, 5, lo, hi); }), ErrInvalidCall);
}

TEST(GrafXYRanges, AutomaticOnlyWhileNearlyZeroAndSecondaryKeptApart)
{
    GrafXY g;
    add(g, {0, 37}, {1, 4});
    add(g, {5, 10}, {100, 300});
    g.setVedlOsa(2, true);
    g.Ymin = 2;
    g.Ymax = 3;
    g.MezeOs();
    EXPECT_DOUBLE_EQ(g.Xmin, 0);
    EXPECT_DOUBLE_EQ(g.Xmax, 40);
    EXPECT_DOUBLE_EQ(g.Ymin, 2);  // set by the caller
    EXPECT_DOUBLE_EQ(g.Ymax, 3);
    EXPECT_DOUBLE_EQ(g.Ymin1, 100);
    EXPECT_DOUBLE_EQ(g.Ymax1, 350);
}

TEST(GrafXYLabels, RoundXPicksThePatternByMagnitude)
{
    const std::pair<double, const char*> cases[] = {
        {0.05, "0.050"},  {5, "5.00"},    {500, "500.0"},     {50000, "5.00E+04"},   {0.0001, "1.000E-04"},
        {0, "0.0"},       {1e-11, "0.0"}, {-5, "-5.00"},      {0.0989, "0.099"},     {0.099, "0.10"},
        {99.89, "99.89"}, {99.9, "99.9"}, {9998.9, "9998.9"}, {-50000, "-5.00E+04"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(GrafXY::RoundX(x), text) << x;
}

TEST(GrafXYProperties, GuardsIgnoreValuesOutsideTheirRange)
{
    GrafXY g;
    EXPECT_EQ(g.Color(1), 0x0000FFu);
    EXPECT_EQ(g.Color(6), 0xFFFF00u);
    EXPECT_EQ(g.Body(6), 7);
    EXPECT_EQ(g.Color(11), 0u);
    EXPECT_EQ(g.Caru(11), 0);
    EXPECT_EQ(g.Body(11), 0);

    g.setColor(11, 0xFF0000);
    EXPECT_EQ(g.Color(11), 0u);
    g.setColor(10, 0x123456);
    EXPECT_EQ(g.Color(10), 0x123456u);
    g.setCaru(1, 3);
    EXPECT_EQ(g.Caru(1), 1);
    g.setCaru(1, 2);
    EXPECT_EQ(g.Caru(1), 2);
    g.setBody(1, 10);
    g.setBody(1, -1);
    EXPECT_EQ(g.Body(1), 1);
    g.setSilaCar(0);
    EXPECT_EQ(g.SilaCar(), 1);
    g.setSilaCar(3);
    EXPECT_EQ(g.SilaCar(), 3);

    EXPECT_EQ(errorOf([&] { g.Color(51); }), ErrSubscript);
    EXPECT_EQ(errorOf([&] { g.setVedlOsa(-1, true); }), ErrSubscript);
}

TEST(GrafXYProperties, StoreLimitsAndClear)
{
    GrafXY g;
    std::vector<double> x(500, 1.0), y(500, 2.0);
    g.Add(x, y, 0, 499);
    EXPECT_EQ(g.PocFce(), 1);
    EXPECT_EQ(errorOf([&] { g.Add(x, y, 0, 0); }), ErrSubscript);  // 1000 values are full
    EXPECT_EQ(errorOf([&] { g.Add(x, y, 0, 500); }), ErrSubscript);

    // Any lower bound: elements 1..3 of an array that starts at index 1.
    GrafXY h;
    const std::vector<double> xs{10, 20, 30}, ys{1, 2, 3};
    h.Add(xs, ys, 2, 3, 1);
    ASSERT_EQ(h.pocetBodu(1), 2);
    EXPECT_DOUBLE_EQ(h.bod(1, 0).x, 20);
    EXPECT_DOUBLE_EQ(h.bod(1, 1).y, 3);

    h.nX = 8;
    h.setVedlOsa(1, true);
    h.setColor(1, 0x111111);
    h.Xmax = 5;
    h.Clear();
    EXPECT_EQ(h.PocFce(), 0);
    EXPECT_EQ(h.nX, 6);
    EXPECT_EQ(h.Color(1), 0x111111u);
    EXPECT_DOUBLE_EQ(h.Xmax, 5);
    h.Add(xs, ys, 0, 2);
    EXPECT_EQ(h.pocetBodu(1), 3);
}

class GrafXYDraw : public ::testing::Test {
protected:
    ScriptedIO io;
    RecordingCanvas canvas{9000, 6000};
};

TEST_F(GrafXYDraw, SmallGraphCallByCall)
{
    GrafXY g;
    add(g, {0, 10, 20, 37}, {1, 3, 2, 4});
    g.PopisX = "Průtok";
    g.PopisY = "Teplota";
    g.setSilaCar(2);
    canvas.FontSize = 9;
    ASSERT_TRUE(g.Draw(canvas));
    EXPECT_TRUE(io.events.empty());

    // X 0..40, Y 1..4.5: dX = 40, dY = 3.5.
    const auto& sc = canvas.ops.front();
    ASSERT_EQ(sc.kind, Kind::Scale);
    EXPECT_DOUBLE_EQ(sc.a.x, -6);
    EXPECT_DOUBLE_EQ(sc.a.y, -0.35);
    EXPECT_DOUBLE_EQ(sc.b.x, 44);
    EXPECT_DOUBLE_EQ(sc.b.y, 4.2);

    const auto frame = canvas.ops[1];
    ASSERT_EQ(frame.kind, Kind::Box);
    EXPECT_DOUBLE_EQ(frame.b.x, 40);
    EXPECT_DOUBLE_EQ(frame.b.y, 3.5);

    // 5 Y ticks on both sides, 7 X ticks at top and bottom.
    EXPECT_EQ(ticks(canvas).size(), 10u + 14u);

    const std::vector<std::string> texts{"4.50",  "3.63",  "2.75",  "1.88",  "1.00",  "0.0",    "6.67",
                                         "13.33", "20.00", "26.67", "33.33", "40.00", "Průtok", "Teplota"};
    EXPECT_EQ(canvas.texts(), texts);
    for (const auto& t : canvas.of(Kind::Text))
        EXPECT_EQ(t.fontSize, 9);  // the canvas's own size on a wide surface
    const auto caption = canvas.of(Kind::Text)[12];
    EXPECT_NEAR(caption.a.x, 0.625 * 40 - 6.0 / 100 * 40, 1e-12);  // 6 characters, not bytes
    EXPECT_NEAR(caption.a.y, 1.09 * 3.5, 1e-12);

    // The polyline: y is drawn downwards from Ymax.
    const auto pts = canvas.of(Kind::Point);
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_DOUBLE_EQ(pts[0].a.y, 3.5);
    EXPECT_EQ(pts[0].color, 0x0000FFu);
    EXPECT_EQ(pts[0].drawWidth, 2);
    std::vector<RecordingCanvas::Op> poly;
    bool after = false;
    for (const auto& op : canvas.ops) {
        after = after || op.kind == Kind::Point;
        if (after && op.kind == Kind::Line)
            poly.push_back(op);
    }
    ASSERT_EQ(poly.size(), 3u);
    EXPECT_DOUBLE_EQ(poly[2].a.x, 20);
    EXPECT_DOUBLE_EQ(poly[2].a.y, 2.5);
    EXPECT_DOUBLE_EQ(poly[2].b.x, 37);
    EXPECT_DOUBLE_EQ(poly[2].b.y, 0.5);

    // Symbol 1 on every point: white-filled squares, drawn with width 1.
    const auto boxes = canvas.of(Kind::Box);
    ASSERT_EQ(boxes.size(), 5u);
    const double h = 0.001 * 3.5, w = h * 40 / 3.5 * 0.7;
    EXPECT_NEAR(boxes[4].a.x, 37 - w, 1e-12);
    EXPECT_NEAR(boxes[4].b.y, 0.5 + h, 1e-12);
    EXPECT_EQ(boxes[4].fillColor, 0xFFFFFFu);
    EXPECT_EQ(boxes[4].fillStyle, 0);
    EXPECT_EQ(boxes[4].drawWidth, 1);
    EXPECT_EQ(canvas.FillStyle, 1);  // restored
    EXPECT_EQ(canvas.FontSize, 9);   // restored
}

TEST_F(GrafXYDraw, EightXDivisionsLabelEverySecond)
{
    GrafXY g;
    add(g, {0, 37}, {1, 4});
    g.nX = 8;
    ASSERT_TRUE(g.Draw(canvas));
    std::vector<std::string> xLabels;
    for (const auto& t : canvas.of(Kind::Text))
        if (t.a.y > 3.5)
            xLabels.push_back(t.text);
    EXPECT_EQ(xLabels, (std::vector<std::string>{"0.0", "10.00", "20.00", "30.00", "40.00"}));
    EXPECT_EQ(ticks(canvas).size(), 10u + 18u);
}

TEST_F(GrafXYDraw, SecondaryAxisWidensTheMarginAndMovesTheRightTicks)
{
    GrafXY g;
    add(g, {0, 37}, {1, 4});
    add(g, {0, 37}, {100, 300});
    g.setVedlOsa(2, true);
    g.nY1 = 5;
    g.PopisY1 = "dP";
    ASSERT_TRUE(g.Draw(canvas));
    EXPECT_DOUBLE_EQ(canvas.ops.front().b.x, 1.2 * 40);

    int leftY = 0, rightPrimary = 0, rightSecondary = 0;
    for (const auto& l : ticks(canvas)) {
        if (l.a.x == 0 && l.b.x == 0.02 * 40)
            ++leftY;
        if (l.a.x == 0.98 * 40 && l.b.x == 40)
            ++rightPrimary;
        if (l.a.x == 40 && l.b.x == 0.98 * 40)
            ++rightSecondary;
    }
    EXPECT_EQ(leftY, 5);
    EXPECT_EQ(rightPrimary, 0);
    EXPECT_EQ(rightSecondary, 6);  // nY1 + 1, spread over the same height

    std::vector<std::string> right;
    for (const auto& t : canvas.of(Kind::Text))
        if (t.a.x == 1.03 * 40)
            right.push_back(t.text);
    // 100..300 rounds to 100..350; 5 divisions of 50.
    EXPECT_EQ(right, (std::vector<std::string>{"350.0", "300.0", "250.0", "200.0", "150.0", "100.0"}));
    EXPECT_EQ(canvas.texts().back(), "dP");

    // The secondary series maps its own range onto the plot height.
    EXPECT_DOUBLE_EQ(g.RevY(350, 2), 0);
    EXPECT_DOUBLE_EQ(g.RevY(100, 2), 3.5);
}

TEST_F(GrafXYDraw, NarrowCanvasShrinksLabelsAndTitle)
{
    struct Case {
        double width;
        double label, title, titleY;
    };
    const Case cases[] = {
        {9000, 8, 12, -0.085},
        {5000, 8, 10, -0.095},
        {4000, 6, 10, -0.095},
    };
    for (const auto& c : cases) {
        RecordingCanvas rc{c.width, 4000};
        GrafXY g;
        add(g, {0, 37}, {1, 4});
        g.Title = "Graf";
        ASSERT_TRUE(g.Draw(rc));
        const auto t = rc.of(Kind::Text);
        EXPECT_EQ(t.front().fontSize, c.label) << c.width;
        EXPECT_EQ(t.back().text, "Graf");
        EXPECT_EQ(t.back().fontSize, c.title) << c.width;
        EXPECT_TRUE(t.back().bold);
        EXPECT_NEAR(t.back().a.y, c.titleY * 3.5, 1e-12);
        EXPECT_NEAR(t.back().a.x, 0.625 * 40 - 4.0 / 40 * 40, 1e-12);
        EXPECT_FALSE(rc.FontBold);
    }
}

TEST_F(GrafXYDraw, ZeroRangeIsReportedAndNothingDrawn)
{
    const std::vector<std::vector<double>> ys{{}, {2, 2, 2}};
    for (const auto& y : ys) {
        io.clear();
        RecordingCanvas rc;
        GrafXY g;
        std::vector<double> x{1, 2, 3};
        x.resize(y.size());
        if (!y.empty())
            add(g, x, y);
        EXPECT_FALSE(g.Draw(rc));
        EXPECT_TRUE(io.boxes().empty());  // the window says why (kTextZeroRange)
        EXPECT_TRUE(rc.ops.empty());
    }
    // The caller's own range makes a constant series drawable.
    GrafXY g;
    add(g, {1, 2, 3}, {2, 2, 2});
    g.Ymin = 0;
    g.Ymax = 4;
    io.clear();
    EXPECT_TRUE(g.Draw(canvas));
    EXPECT_TRUE(io.events.empty());
}

TEST_F(GrafXYDraw, DottedLinesAndRepeatedDrawsKeepTheRange)
{
    GrafXY g;
    add(g, {0, 37}, {1, 4});
    g.setCaru(1, 2);
    g.setBody(1, 0);
    ASSERT_TRUE(g.Draw(canvas));
    const auto lines = canvas.of(Kind::Line);
    EXPECT_EQ(lines.back().drawStyle, 2);
    EXPECT_EQ(canvas.DrawStyle, 0);
    EXPECT_TRUE(canvas.of(Kind::Box).size() == 1u);  // the frame only

    g.Clear();
    add(g, {0, 100}, {1, 4});
    RecordingCanvas again;
    ASSERT_TRUE(g.Draw(again));
    EXPECT_DOUBLE_EQ(g.Xmax, 40);  // filled by the first draw, kept
}

TEST_F(GrafXYDraw, MarkerSymbols)
{
    GrafXY g;
    add(g, {0, 37}, {1, 4});
    ASSERT_TRUE(g.Draw(canvas));
    struct Case {
        int symbol;
        std::vector<Kind> kinds;
    };
    const Case cases[] = {
        {0, {}},
        {1, {Kind::Box}},
        {2, {Kind::BoxFilled}},
        {3, {Kind::Circle}},
        {4, {Kind::Circle}},
        {5, {Kind::Line, Kind::Line, Kind::Line}},
        {6, {Kind::Line, Kind::Line, Kind::Line, Kind::Circle}},
        {7, {Kind::Line, Kind::Line, Kind::Line}},
        {8, {Kind::Line, Kind::Line}},
        {9, {Kind::Line, Kind::Line}},
        {10, {}},
    };
    for (const auto& c : cases) {
        RecordingCanvas rc;
        rc.FillColor = 0x00FF00;
        rc.FillStyle = 1;
        g.Marker(20, 2, c.symbol, 4, 0xFF0000, rc);
        std::vector<Kind> kinds;
        for (const auto& op : rc.ops)
            kinds.push_back(op.kind);
        EXPECT_EQ(kinds, c.kinds) << c.symbol;
        EXPECT_EQ(rc.FillColor, 0x00FF00u) << c.symbol;
        EXPECT_EQ(rc.FillStyle, 1) << c.symbol;
        const double h = 2 * 0.001 * 3.5, w = h * 40 / 3.5 * 0.7;  // sqrt(4) = 2
        if (c.symbol == 3 || c.symbol == 4) {
            EXPECT_EQ(rc.ops[0].fillColor, c.symbol == 3 ? 0xFFFFFFu : 0xFF0000u);
            EXPECT_EQ(rc.ops[0].fillStyle, 0);
            EXPECT_NEAR(rc.ops[0].b.x, w, 1e-12);  // radius as wide as the square
        }
        if (c.symbol == 2) {
            EXPECT_NEAR(rc.ops[0].b.x, 20 - w + 2.2 * w, 1e-12);
            EXPECT_EQ(rc.ops[0].color, 0xFF0000u);
        }
        if (c.symbol == 5) {
            // Up-pointing: the apex above the point, the base closed in the foreground colour.
            EXPECT_NEAR(rc.ops[0].b.y, 2 + h / 3 - 2 * h, 1e-12);
            EXPECT_NEAR(rc.ops[2].b.x, 20 + w, 1e-12);
            EXPECT_EQ(rc.ops[2].color, rc.ForeColor);
            EXPECT_EQ(rc.ops[1].color, 0xFF0000u);
        }
    }
}

TEST(GrafXYClipboard, DoSchrankyHandsThePictureOver)
{
    RecordingCanvas rc;
    EXPECT_TRUE(GrafXY::Do_schranky(rc));
    ASSERT_EQ(rc.ops.size(), 1u);
    EXPECT_EQ(rc.ops[0].kind, Kind::Clipboard);
}
