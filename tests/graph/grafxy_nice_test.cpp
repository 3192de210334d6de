// The graph's layout with round ticks, grid, legend and points that did not converge.
#include "graph/GrafXY.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kv;
using Kind = RecordingCanvas::Kind;

namespace {

void add(GrafXY& g, const std::vector<double>& x, const std::vector<double>& y)
{
    g.Add(x, y, 0, static_cast<int>(x.size()) - 1);
}

bool hasText(const RecordingCanvas& c, const std::string& t)
{
    const auto v = c.texts();
    return std::find(v.begin(), v.end(), t) != v.end();
}

std::vector<RecordingCanvas::Op> linesOf(const RecordingCanvas& c, uint32_t color)
{
    std::vector<RecordingCanvas::Op> r;
    for (const auto& op : c.of(Kind::Line))
        if (op.color == color)
            r.push_back(op);
    return r;
}

class GrafXYNice : public ::testing::Test {
protected:
    ScriptedIO io;
    RecordingCanvas canvas{9000, 6000};
};

}  // namespace

TEST_F(GrafXYNice, RoundLimitsTicksAndGrid)
{
    GrafXY g;
    g.NiceAxes = true;
    add(g, {0, 10, 20, 37}, {1, 3, 2, 4});
    ASSERT_TRUE(g.Draw(canvas));
    EXPECT_TRUE(io.events.empty());
    EXPECT_DOUBLE_EQ(g.Xmin, 0);
    EXPECT_DOUBLE_EQ(g.Xmax, 40);
    EXPECT_DOUBLE_EQ(g.Ymin, 1);
    EXPECT_DOUBLE_EQ(g.Ymax, 4);
    EXPECT_EQ(g.nX, 8);
    EXPECT_EQ(g.nY, 6);
    // Every label of an axis with the decimals of its step.
    for (const char* t : {"0", "5", "10", "35", "40", "1.0", "1.5", "2.0", "3.5", "4.0"})
        EXPECT_TRUE(hasText(canvas, t)) << t;
    // Grid lines inside the frame only: 7 vertical, 5 horizontal.
    const auto grid = linesOf(canvas, GrafXY::kGridColor);
    EXPECT_EQ(grid.size(), 12u);
    for (const auto& l : grid) {
        EXPECT_GT(std::max(l.a.x, l.a.y), 0);
        EXPECT_LE(std::max(l.b.x, l.b.y), 40);
    }
    // One series without names: no legend box besides the frame.
    EXPECT_EQ(canvas.of(Kind::Box).size(), 1u + 4u);  // the frame and the four point squares
}

TEST_F(GrafXYNice, CallersRangeKeepsItsLimitsWithRoundTicksInside)
{
    GrafXY g;
    g.NiceAxes = true;
    add(g, {0, 37}, {1, 4});
    g.Ymin = 0.3;
    g.Ymax = 4.7;
    ASSERT_TRUE(g.Draw(canvas));
    EXPECT_DOUBLE_EQ(g.Ymin, 0.3);
    EXPECT_DOUBLE_EQ(g.Ymax, 4.7);
    EXPECT_TRUE(hasText(canvas, "1"));  // a step of 1 over 0.3..4.7
    EXPECT_TRUE(hasText(canvas, "4"));
    EXPECT_FALSE(hasText(canvas, "0.3"));
}

TEST_F(GrafXYNice, PointsThatDidNotConvergeStayOutOfTheRange)
{
    GrafXY g;
    g.NiceAxes = true;
    add(g, {0, 10, 20, 30, 37}, {1, 3, 1e6, 2, 4});
    g.setConverged(1, {true, true, false, true, true});
    g.setBody(1, 0);
    ASSERT_TRUE(g.Draw(canvas));
    EXPECT_DOUBLE_EQ(g.Ymax, 4);  // the failed 1e6 does not stretch the axis
    // The line is broken at the point: two polylines, each starting with a point.
    EXPECT_EQ(canvas.of(Kind::Point).size(), 2u);
    // Its red cross sits on the frame's top edge, above x = 20.
    const auto red = linesOf(canvas, GrafXY::kNonConverged);
    ASSERT_GE(red.size(), 2u);
    EXPECT_NEAR((red[0].a.x + red[0].b.x) / 2, 20, 1.0);
    EXPECT_NEAR((red[0].a.y + red[0].b.y) / 2, 0, 0.1);
    EXPECT_TRUE(hasText(canvas, "bod bez konvergence"));

    // Without statuses every point counts, as before.
    GrafXY all;
    all.NiceAxes = true;
    add(all, {0, 10, 20, 30, 37}, {1, 3, 1e6, 2, 4});
    RecordingCanvas rc;
    ASSERT_TRUE(all.Draw(rc));
    EXPECT_GE(all.Ymax, 1e6);
    EXPECT_FALSE(hasText(rc, "bod bez konvergence"));
}

TEST_F(GrafXYNice, LegendNamesEverySeriesWhenThereAreSeveral)
{
    GrafXY g;
    g.NiceAxes = true;
    add(g, {0, 37}, {1, 4});
    add(g, {0, 37}, {2, 3});
    g.setName(1, "trubky");
    g.setName(2, "plášť");
    ASSERT_TRUE(g.Draw(canvas));
    EXPECT_TRUE(hasText(canvas, "trubky"));
    EXPECT_TRUE(hasText(canvas, "plášť"));
    // A sample of each series' colour in the legend.
    EXPECT_FALSE(linesOf(canvas, g.Color(2)).empty());

    GrafXY one;
    one.NiceAxes = true;
    add(one, {0, 37}, {1, 4});
    one.setName(1, "trubky");
    RecordingCanvas rc;
    ASSERT_TRUE(one.Draw(rc));
    EXPECT_FALSE(hasText(rc, "trubky"));
}

TEST_F(GrafXYNice, ConstantSeriesIsStillAZeroRange)
{
    GrafXY g;
    g.NiceAxes = true;
    add(g, {1, 2, 3}, {2, 2, 2});
    EXPECT_FALSE(g.Draw(canvas));
    EXPECT_TRUE(io.boxes().empty());  // the window says why (kTextZeroRange)
}
