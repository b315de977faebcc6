// What a validation costs, measured against merely copying the case. The argument is the number of rows in
// each list of a complete statement.

#include "ruleset/frame/Validator_wuxo_77_2011.h"
#include "runtime/base/ValidierungsModus.h"
#include "tests/support/Erklaerung.h"
#include "tests/support/FesteBedingung.h"
#include "tests/support/GeladenesPlugin.h"
#include "tests/support/HostFall.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

using namespace orvaskrules_18_0;
using namespace testhilfen;

Fall erklaerung(benchmark::State& state) {
    Fall fall = vollstaendigeErklaerung(static_cast<int>(state.range(0)));
    state.counters["values"] = static_cast<double>(fall.werte.size());
    return fall;
}

/// Runs once to warm up, then measures.
void miss(benchmark::State& state, const auto& istWieErwartet) {
    bool inOrdnung = istWieErwartet();
    for (auto _ : state)
        inOrdnung &= istWieErwartet();
    if (!inOrdnung)
        state.SkipWithError("the findings are not the expected ones");
}

/// Only counts, so that the time of a sink does not go into that of the validator.
struct Zaehler : IPruefErgebnis {
    void addHinweis(const std::string&, const std::string&, const FeldSchluessel&, const FeldSchluessel&,
                    const std::string&, bool) override {
        ++anzahl;
    }
    void addFehler(const std::string&, const std::string&, const FeldSchluessel&, const FeldSchluessel&,
                   const std::string&, bool) override {
        ++anzahl;
    }
    int getAnzahlFehler(FehlerTyp) const override { return static_cast<int>(anzahl); }

    std::size_t anzahl = 0;
};

class Validierer {
public:
    std::size_t zaehleBefunde(ISteuerfalldaten& fall) {
        Zaehler befunde;
        validator_.checkAll(fall, bedingungen_, befunde, modus_, logger_);
        return befunde.anzahl;
    }

private:
    FesteBedingung keineNeuaufnahme_{false};
    const ApplikationsBedingungen bedingungen_{{"SteuerfallIstNeuaufnahme", &keineNeuaufnahme_}};
    const ValidierungsModus modus_;
    LoggerImpl logger_;
    wuxo_77_2011::Validator_wuxo_77_2011 validator_;
};

void reference(benchmark::State& state) {
    Fall fall = erklaerung(state);
    ISteuerfalldaten* daten = &fall;
    benchmark::DoNotOptimize(daten);
    miss(state, [&] {
        Fall::Werte kopie;
        for (const std::unique_ptr<IFeldWerteIterator> werte(daten->getFeldWerteIterator()); werte->isValid();
             werte->next()) {
            FeldSchluessel schluessel = werte->getFeldSchluessel();
            std::string wert;
            daten->getWert(schluessel, wert);
            kopie.emplace(std::move(schluessel), std::move(wert));
        }
        return kopie.size() == fall.werte.size();
    });
}

void checkAll(benchmark::State& state) {
    Fall fall = erklaerung(state);
    Validierer validierer;
    miss(state, [&] { return validierer.zaehleBefunde(fall) == 0; });
}

void validate(benchmark::State& state) {
    auto fall = alsHostFall(erklaerung(state));
    const GeladenesPlugin plugin;
    miss(state, [&] {
        wuxo::WuxoPruefErgebnis ergebnis;
        return plugin.validate(fall, ergebnis) == wuxo::PruefStatus::BESTANDEN &&
               ergebnis.getMeldungen().empty();
    });
}

/// checkAll on a case in which every value is faulty.
void faulty(benchmark::State& state) {
    Fall fall = erklaerung(state);
    for (auto& [schluessel, wert] : fall.werte)
        wert += ' ';
    Validierer validierer;
    miss(state, [&] { return validierer.zaehleBefunde(fall) >= fall.werte.size(); });
}

void zeilen(benchmark::internal::Benchmark* messung) {
    messung->Arg(1)->Arg(10)->Arg(99)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(reference)->Apply(zeilen);
BENCHMARK(checkAll)->Apply(zeilen);
BENCHMARK(validate)->Apply(zeilen);
BENCHMARK(faulty)->Apply(zeilen);

/// The ratios of the median time for each value that the targets are set in.
class Verhaeltnisse {
public:
    void erfasse(const benchmark::BenchmarkReporter::Run& lauf) {
        if (lauf.aggregate_name == "median")
            zeitJeWert_[lauf.run_name.str()] = lauf.GetAdjustedRealTime() / lauf.counters.at("values");
    }

    /// Leaves out each ratio whose runs were not measured, as with a filter or a single repetition.
    void drucke(std::FILE* ziel) const {
        static constexpr struct {
            const char *gemessen, *vergleich, *ziel;
        } verhaeltnisse[] = {{"checkAll/99", "reference/99", "at most 2"},
                             {"checkAll/1", "reference/1", "at most 5"},
                             {"validate/99", "reference/99", "at most 4"},
                             {"checkAll/99", "checkAll/10", "at most 1.2"},
                             {"faulty/99", "faulty/10", "about 1"}};
        if (!zeitJeWert_.empty())
            std::fprintf(ziel, "\nRatios of the median time for each value:\n");
        for (const auto& [gemessen, vergleich, text] : verhaeltnisse)
            if (zeitJeWert_.contains(gemessen) && zeitJeWert_.contains(vergleich))
                std::fprintf(ziel, "  %-11s to %-12s %5.2f  (%s)\n", gemessen, vergleich,
                             zeitJeWert_.at(gemessen) / zeitJeWert_.at(vergleich), text);
    }

private:
    std::map<std::string, double> zeitJeWert_;
};

/// The console table: shows the medians, and closes with the ratios.
class Bericht : public benchmark::ConsoleReporter {
public:
    Bericht() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& laeufe) override {
        for (const Run& lauf : laeufe) {
            gescheitert |= lauf.error_occurred;
            if (lauf.error_occurred || lauf.repetitions == 1 || lauf.aggregate_name == "median")
                ConsoleReporter::ReportRuns({lauf});
            verhaeltnisse_.erfasse(lauf);
        }
    }

    void Finalize() override { verhaeltnisse_.drucke(stdout); }

    bool gescheitert = false;

private:
    Verhaeltnisse verhaeltnisse_;
};

/// Any other format: the library's own reporter writes every run unchanged to standard output, so that a tool
/// can read it, and the ratios go to standard error.
class Weitergabe : public benchmark::BenchmarkReporter {
public:
    explicit Weitergabe(std::unique_ptr<BenchmarkReporter> bericht) : bericht_(std::move(bericht)) {}

    bool ReportContext(const Context& kontext) override { return bericht_->ReportContext(kontext); }

    void ReportRuns(const std::vector<Run>& laeufe) override {
        for (const Run& lauf : laeufe) {
            gescheitert |= lauf.error_occurred;
            verhaeltnisse_.erfasse(lauf);
        }
        bericht_->ReportRuns(laeufe);
    }

    void Finalize() override {
        bericht_->Finalize();
        std::fflush(stdout);
        verhaeltnisse_.drucke(stderr);
    }

    bool gescheitert = false;

private:
    std::unique_ptr<BenchmarkReporter> bericht_;
    Verhaeltnisse verhaeltnisse_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // The reporter that the library itself would choose for --benchmark_format.
    std::unique_ptr<benchmark::BenchmarkReporter> standard(benchmark::CreateDefaultDisplayReporter());
    bool gescheitert = false;
    if (dynamic_cast<benchmark::ConsoleReporter*>(standard.get())) {
        Bericht bericht;
        benchmark::RunSpecifiedBenchmarks(&bericht);
        gescheitert = bericht.gescheitert;
    } else {
        Weitergabe weitergabe(std::move(standard));
        benchmark::RunSpecifiedBenchmarks(&weitergabe);
        gescheitert = weitergabe.gescheitert;
    }
    benchmark::Shutdown();
    return gescheitert ? 1 : 0;
}
