// The design task on arbitrary bytes: read as a task file (kvcalc --navrh) and,
// line by line, as the design window's fields. Each must refuse or take it, never
// crash, hang or allocate without bound, and whatever it takes must keep the
// task's bounds. Only a small space is expanded, and nothing is rated: the
// harness is about the readers and the bounds, not thousands of candidates.
#include "base/DataPaths.h"
#include "base/RunError.h"
#include "design/Space.h"
#include "design/Task.h"
#include "design/TaskEntry.h"
#include "design/TaskJson.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using namespace kv::design;

// Spaces up to this many combinations are expanded into geometries.
constexpr size_t kExpandAtMost = 4096;

void require(bool ok)
{
    if (!ok)
        std::abort();
}

void requireIn(const ValueRange& r, double v) { require(inRange(r, v)); }

// What a taken task must hold, checked apart from checkTask itself.
void requireWithinBounds(const Task& t, bool cutsInPercent)
{
    for (const StreamLimits& l : t.limits) {
        requireIn(ranges::dpMax, l.dpMax / 1000);
        requireIn(ranges::velocity, l.vMin);
        requireIn(ranges::velocity, l.vMax);
        require(l.vMin < l.vMax);
    }
    if (t.requirement.kind == Requirement::Kind::Duty)
        requireIn(ranges::duty, t.requirement.Q / 1000);
    else
        require(std::isfinite(t.requirement.Tout));
    requireIn(ranges::overdesign, t.minOverdesign * 100);
    require(candidateBound(t) <= kMaxCandidates);
    if (!t.space.useGenerated)
        return;
    const GeneratedSpace& g = t.space.generated;
    for (size_t n : {g.shells.size(), g.tubes.size(), g.pitchRatios.size(), g.layouts.size(), g.passes.size(),
                     g.lengths.size(), g.baffleRatios.size(), g.cuts.size()})
        require(n <= kMaxListItems);
    for (float s : g.shells)
        requireIn(ranges::shell, static_cast<double>(s) * 1000);
    for (const TubeSize& ts : g.tubes) {
        requireIn(ranges::tubeDo, static_cast<double>(ts.Do) * 1000);
        requireIn(ranges::tubeWall, static_cast<double>(ts.wall) * 1000);
        require(2 * ts.wall < ts.Do);
    }
    for (float p : g.pitchRatios)
        requireIn(ranges::pitch, p);
    for (int16_t p : g.passes)
        require(validPasses(p));
    for (float L : g.lengths)
        requireIn(ranges::length, L);
    for (float b : g.baffleRatios)
        requireIn(ranges::baffle, b);
    for (float c : g.cuts)
        requireIn(cutsInPercent ? ranges::cutPercent : ranges::cutFraction,
                  static_cast<double>(c) * (cutsInPercent ? 100 : 1));
}

// A small generated space expands into buildable geometries (the catalogue is
// left out: its reader has a harness of its own).
void expandSmall(const Task& t)
{
    if (!t.space.useGenerated || generatedSize(t.space.generated) > kExpandAtMost)
        return;
    Space s = t.space;
    s.useCatalogue = false;
    const Expansion e = expandSpace(s);
    require(e.error.empty());
    require(e.geometries.size() <= generatedSize(s.generated));
    for (const Geometry& g : e.geometries) {
        require(g.Ntubes >= g.passes && g.Ntubes % g.passes == 0);
        require(g.Di > 0 && g.Di < g.Do);
        require(g.NstredT >= 1 && static_cast<float>(g.NstredT) * g.Do < g.Ds);
        require(std::isfinite(g.baffleSpacing) && g.baffleSpacing > 0 && g.baffleSpacing < g.L);
    }
}

// The bytes as the window's fields, one a line: requirement, shells, tubes,
// pitches, lengths, baffles, cuts, both allowed drops, tube-stream velocities,
// overdesign. Lines left out keep the window's defaults.
void asWindowFields(const std::string& text)
{
    static kv::KALVOST k;
    static const bool loaded = [] {
        k.NactiData(KV_SOURCE_DATA_DIR "/priklady/voda-voda.dat");
        return k.NactiVysledek >= 0;
    }();
    require(loaded);
    TaskEntry e = defaultEntry(k);
    std::string* fields[] = {&e.value, &e.shells,   &e.tubes,    &e.pitches, &e.lengths, &e.baffles,
                             &e.cuts,  &e.dpMax[0], &e.dpMax[1], &e.vMin[0], &e.vMax[0], &e.overdesign};
    std::istringstream in(text);
    std::string line;
    for (std::string* f : fields) {
        if (!std::getline(in, line))
            break;
        *f = line;
    }
    if (!text.empty()) {
        const auto b = static_cast<unsigned char>(text.back());
        e.sides = b % 3;
        e.requirement = (b / 3) % 3;
        e.coCurrent = b & 0x40;
    }
    const TaskBuild b = buildTask(e, k);
    if (!b.error.empty())
        return;
    requireWithinBounds(b.task, true);
    expandSmall(b.task);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool dataDirSet = [] {
        kv::setDataDir(KV_SOURCE_DATA_DIR);
        return true;
    }();
    (void)dataDirSet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    kv::ScriptedIO io;  // boxes of a data file's load are answered, not shown
    try {
        const TaskRead r = readTaskText(text, KV_SOURCE_DATA_DIR "/priklady");
        if (r.error.empty()) {
            require(checkTask(r.task).empty());
            requireWithinBounds(r.task, false);
            expandSmall(r.task);
        }
        asWindowFields(text);
    } catch (const kv::RunError&) {
        // The data file's load reports these itself; only crashes and hangs count.
    }
    return 0;
}
