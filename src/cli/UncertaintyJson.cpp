#include "cli/UncertaintyJson.h"

#include "correlations/Accuracy.h"

namespace kv::cli {

uncertainty::Options uncertaintyOptions(const Options& o, std::string& error)
{
    uncertainty::Options u;
    u.samples = o.uncertainty;
    u.seed = o.seed;
    u.threads = o.threads;
    for (const auto& [name, percent] : o.bands) {
        Corr c{};
        if (name == "fouling") {
            if (!(percent < 100)) {
                error = "Rozsah zanášení (--pasmo fouling=…) musí být menší než 100 %.";
                return u;
            }
            u.foulingSpread = percent / 100;
        } else if (accuracy::fromKey(name, c)) {
            u.bands[static_cast<size_t>(c)] = percent / 100;
        } else {
            error = "Neznámá korelace " + name +
                    " (tube-heat, shell-heat, shell-heat-bd, tube-friction, tube-local, shell-friction, "
                    "shell-window, nozzle, fouling).";
            return u;
        }
    }
    return u;
}

void writeUncertaintyJson(JsonWriter& w, const uncertainty::Result& r)
{
    using namespace uncertainty;
    w.beginObject("uncertainty");
    w.value("ok", r.ok());
    if (!r.ok()) {
        w.value("error", r.error);
        w.endObject();
        return;
    }
    w.value("samples", r.samples);
    w.raw("seed", std::to_string(r.seed));
    w.value("converged", r.converged);
    w.value("notConverged", r.notConverged);
    w.value("impossible", r.impossible);
    w.value("failed", r.failed);
    w.value("mainFigure", figureKey(r.mainFigure()));
    w.beginObject("figures");
    for (size_t g = 0; g < kFigureCount; ++g) {
        const Figure f = static_cast<Figure>(g);
        w.beginObject(figureKey(f));
        w.value("unit", figureUnit(f));
        w.value("nominal", r.nominal[g]);
        w.value("p5", r.bandOf[g].p5);
        w.value("median", r.bandOf[g].median);
        w.value("p95", r.bandOf[g].p95);
        w.value("mean", r.bandOf[g].mean);
        w.beginObject("share");
        for (size_t v = 0; v < kVarCount; ++v)
            if (r.sigma[v] > 0)
                w.value(varKey(v), r.share[g][v]);
        w.value("unexplained", r.unexplained[g]);
        w.endObject();
        w.endObject();
    }
    w.endObject();
    w.beginObject("duty");
    w.value("probability", r.probability);
    w.value("required", r.required);
    w.value("probabilityMeets", r.probabilityMeets);
    if (r.atProbability)
        w.value("atProbability", *r.atProbability);
    else
        w.null("atProbability");
    if (r.margin)
        w.value("margin", *r.margin);
    else
        w.null("margin");
    w.endObject();
    w.beginArray("inputs");
    for (size_t v = 0; v < kVarCount; ++v) {
        w.beginObject();
        w.value("key", varKey(v));
        w.value("name", varName(v));
        w.value("band", r.bands[v]);
        w.value("distribution", v < kCorrCount ? "lognormal" : "triangular");
        w.value("source", v < kCorrCount ? accuracy::entry(static_cast<Corr>(v)).source : accuracy::kFoulingSource);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

}  // namespace kv::cli
