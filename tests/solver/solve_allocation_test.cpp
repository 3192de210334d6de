// A second solve of the same exchanger allocates nothing inside its
// iterations: neither the solver between residual calls nor the residual
// function itself. The first solve, the set-up before the first residual call
// and the summary written after the last are not counted.
#include "correlations/Exchanger.h"
#include "proplib/EquationSolver.h"
#include "solver/Aplik.h"
#include "calc/Refusals.h"
#include "solver/SolveSteps.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocation functions for this test
// program; every other test runs through them unchanged.
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace kv;
using namespace kvtest;

namespace {

// Wraps the exchanger's residual and counts the allocations made inside each
// call and between one call and the next.
class CountingResidual final : public Residual {
public:
    explicit CountingResidual(Residual& inner) : m_inner(inner) {}
    void FUN(std::span<double> xx, std::span<double> FF, int16_t N, std::span<double> z) override
    {
        const long entry = g_allocations.load();
        if (m_calls > 0)
            between += entry - m_lastExit;
        m_inner.FUN(xx, FF, N, z);
        m_lastExit = g_allocations.load();
        inside += m_lastExit - entry;
        ++m_calls;
    }
    double resolution() const override { return m_inner.resolution(); }
    int calls() const { return m_calls; }

    long inside = 0;
    long between = 0;

private:
    Residual& m_inner;
    int m_calls = 0;
    long m_lastExit = 0;
};

// Database entries: 1 water, 42 ethanol.
bool libraryMixture(Proud& p, const std::vector<std::pair<int32_t, double>>& components)
{
    p.setMixture(createMixture());
    int i = 1;
    for (const auto& [number, x] : components) {
        p.S().ZadejSlozku(i, number);
        p.setXm(i, x);
        ++i;
    }
    p.S().ZadejSlozku(i, 0);
    p.S().PripravSmes();
    return p.S().NactiFyd() != 0;
}

}  // namespace

TEST(SolveAllocations, SecondSolveAllocatesNothingInItsIterations)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, double>> tube;  // empty: the test's fixed properties
    };
    const Case cases[] = {
        {"fixed properties", {}},
        {"library water", {{1, 1.0}}},
        {"library water with 20 % ethanol in the tubes", {{1, 0.8}, {42, 0.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedIO io;
        KALVOST k;
        waterWater(k);
        if (!c.tube.empty() && (!libraryMixture(*k.Tr, c.tube) || !libraryMixture(*k.Pl, {{1, 1.0}})))
            GTEST_FAIL() << "the shipped component database did not load";
        k.setIPOM(4, 1), k.setIPOM(5, 1), k.setIPOM(6, 1);
        setStartCoefficients(k);
        loadSolutionVector(k);
        const std::array<double, 10> startX = k.xxVec();
        std::array<int16_t, 4> ip{};
        ASSERT_TRUE(selectUnknowns(k, ip));
        Aplik aplik(k);
        EquationSolver solver;
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "warm-up solve" : "second solve");
            std::array<double, 10> x = startX;
            CountingResidual counting(aplik);
            int16_t status = -1;
            solver.Solve(counting, 3, 3, 8, x, ip, k.zVec(), status, kSolveTolerance, 0.5, 50);
            ASSERT_EQ(status, SolveConverged) << solver.lastSummary().message;
            ASSERT_GT(counting.calls(), 5);  // several iterations, each with its difference columns
            if (pass == 1) {
                EXPECT_EQ(counting.inside, 0) << "allocations inside the residual calls";
                EXPECT_EQ(counting.between, 0) << "allocations by the solver between residual calls";
            }
        }
    }
}
