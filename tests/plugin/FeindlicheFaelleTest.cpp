/*
 * Feeds the loaded library with oversized, malformed and throwing input and looks at the return
 * code, the findings and the log. Stoerung is a countdown shared by reference between a test and
 * the host object it disturbs; subclasses of the case and the result call it before they pass a
 * call on to their base. stoereJedenAufruf repeats a validation with the failing call moved one
 * further each time until the validation no longer reaches it. After each test, TearDown sends a
 * sound statement through the same plug-in, so damage that a failure left behind shows up there.
 */
#include "tests/support/Erklaerung.h"
#include "tests/support/GeladenesPlugin.h"
#include "tests/support/HostFall.h"
#include "tests/support/HostProtokoll.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

// Whatever a case holds and however the host's objects fail, the loaded library gives findings or a clean
// failure, lets no faulty case pass, and works afterwards.

namespace {

using namespace testhilfen;
using namespace testing;
using wuxo::logger::Stufe;

/// Counts the calls of a host object, and throws in one of them.
class Stoerung {
public:
    // The first kind throws a std::runtime_error once. The second throws once too, but an enum
    // value, which a handler for std::exception does not catch. The third throws on the chosen
    // call and on each one after it, so that clean-up or error reporting which uses the same
    // object fails as well.
    enum class Art { standardAusnahme, fremdeAusnahme, abDannImmer };

    // aufruf counts from 1 and names the call that fails first.
    Stoerung(Art art, int aufruf) : art_(art), verbleibend_(aufruf) {}

    void aufruf() {
        // With a start value of 3 the counter goes 2, 1, 0, and the third call throws. From then
        // on it is negative, and calls pass again unless the kind is abDannImmer.
        if (--verbleibend_ > 0 || (verbleibend_ < 0 && art_ != Art::abDannImmer))
            return;
        if (art_ == Art::fremdeAusnahme)
            throw art_;
        throw std::runtime_error("Störung");
    }
    // True once the chosen call has been reached. False means that the validation made fewer calls
    // than that and ran undisturbed.
    bool istEingetreten() const { return verbleibend_ <= 0; }

private:
    Art art_;
    int verbleibend_;
};

// A copy of a given case whose reading functions can fail. The copying itself is not counted, so
// call 1 is the first one made through the overridden functions.
class GestoerterFall : public WuxoErklSteuerFall {
public:
    GestoerterFall(const WuxoErklSteuerFall& vorlage, Stoerung& stoerung)
        : WuxoErklSteuerFall(vorlage), stoerung_(stoerung), iterator_(stoerung) {}

    using WuxoErklSteuerFall::getWert;
    // Overriding one overload hides the others of the same name; the using-declaration above
    // brings them back.
    std::string getWert(bool& gefunden, const std::string& name, Nummer lfdNr, Nummer zeile) const override {
        stoerung_.aufruf();
        return WuxoErklSteuerFall::getWert(gefunden, name, lfdNr, zeile);
    }
    std::string getNeuaufnahmeKennung() const override {
        stoerung_.aufruf();
        return WuxoErklSteuerFall::getNeuaufnahmeKennung();
    }
    wuxo::data::SteuerFallFeldWerteIterator& getFeldWerteIterator() override {
        stoerung_.aufruf();
        // There is one iterator for each case, and asking for it sets it back to the first value.
        iterator_.beginne(getWerte());
        return iterator_;
    }

private:
    struct Iterator : wuxo::data::SteuerFallFeldWerteIterator {
        explicit Iterator(Stoerung& quelle) : stoerung(quelle) {}
        // Each step counts as a call of its own, so a failure can also hit the middle of a walk
        // over the fields.
        void next() override {
            stoerung.aufruf();
            SteuerFallFeldWerteIterator::next();
        }
        Stoerung& stoerung;
    };

    // A reference, because the test asks the same counter afterwards whether the failure happened.
    Stoerung& stoerung_;
    Iterator iterator_;
};

// A result object that can fail while a finding is entered and while it is asked for an earlier
// one.
class GestoertesErgebnis : public wuxo::WuxoPruefErgebnis {
public:
    explicit GestoertesErgebnis(Stoerung& stoerung) : stoerung_(stoerung) {}

    using WuxoPruefErgebnis::addFehler;
    void addFehler(const wuxo::RegelId& regelId, const wuxo::FehlerId& fehlerId, int usb,
                   const std::string& feld, Nummer lfdNr, Nummer zeile, const std::string& text) override {
        stoerung_.aufruf();
        WuxoPruefErgebnis::addFehler(regelId, fehlerId, usb, feld, lfdNr, zeile, text);
    }
    bool enthaeltFehler(const wuxo::FehlerId& fehlerId) const override {
        stoerung_.aufruf();
        return WuxoPruefErgebnis::enthaeltFehler(fehlerId);
    }

private:
    Stoerung& stoerung_;
};

class FeindlicherFall : public Test {
protected:
    // Runs after the body of each test, even one that stopped at an ASSERT. The plug-in is the one
    // that has just been disturbed, so a lock or half-finished state left behind would surface
    // here.
    void TearDown() override {
        auto stimmig = alsHostFall(vollstaendigeErklaerung(1));
        wuxo::WuxoPruefErgebnis danach;
        EXPECT_EQ(plugin.validate(stimmig, danach), 0);
    }

    /// Small cases with one fault each, which three different stages find.
    std::vector<WuxoErklSteuerFall> fehlerhafteFaelle() const {
        // Kept small because the disturbed runs grow with the number of calls: each call that a
        // validation makes costs one run for each kind of failure.
        auto ohneFehler = hostFall({{"6000016", "Müller"},
                                    {"6000017", "Bäckerei"},
                                    {"6000013", "3"},
                                    {"6000019", "2"},
                                    {"6001201", "0,00"},
                                    {"6005301", "0,00"},
                                    {"6005501", "0,00"},
                                    {"6005601", "0,00"},
                                    {"6006801", "0,00"},
                                    {"6007002", "0,00"},
                                    {"6007202", "0,00"}});
        std::vector<WuxoErklSteuerFall> faelle(3, ohneFehler);
        // The faults in turn: an unknown field, a text with a leading blank, and a new case, which
        // would need an address or a tax number that these fields do not hold.
        faelle[0].setWert({"9999999", 1, 1}, "1", false);
        faelle[1].setWert({"6000011", 1, 1}, " Anna", false);
        faelle[2].vorsatz.neuaufnahmeKennung = "O";
        wuxo::WuxoPruefErgebnis keine;
        // Guards the premise that the common basis is sound. Otherwise the three cases would fail
        // for a shared reason and the single faults would say little.
        EXPECT_EQ(plugin.validate(ohneFehler, keine), 0) << PrintToString(kurz(keine));
        return faelle;
    }

    /// Lets one call after the other fail, in each way, until the validation ends before that call.
    void stoereJedenAufruf(const std::function<int(WuxoErklSteuerFall&, Stoerung&)>& validiere) {
        using enum Stoerung::Art;
        for (WuxoErklSteuerFall& fall : fehlerhafteFaelle()) {
            for (const auto art : {standardAusnahme, fremdeAusnahme, abDannImmer}) {
                // Has no upper limit, since the number of calls depends on the case and the log
                // level. If a validation makes 40 calls, the run with aufruf 41 is the first
                // undisturbed one and ends the loop.
                for (int aufruf = 1;; ++aufruf) {
                    // A fresh counter for each run; a used one would already be at or below zero.
                    Stoerung stoerung(art, aufruf);
                    try {
                        // If the validation returns at all, it must return 1. A failure that is
                        // swallowed on the way must not turn a faulty case into a passed one.
                        ASSERT_EQ(validiere(fall, stoerung), 1) << "call " << aufruf;
                    } catch (const std::runtime_error& fehler) {
                        // An exception may reach the host, but it must be the one that was thrown,
                        // with its text intact. The enum value is accepted by the handler below.
                        ASSERT_STREQ(fehler.what(), "Störung");
                    } catch (Stoerung::Art) {
                    }
                    if (!stoerung.istEingetreten()) {
                        // If even the first call had not been reached, the disturbed object would
                        // never have been used and the loop would have shown nothing.
                        EXPECT_GT(aufruf, 1);
                        break;
                    }
                }
            }
        }
    }

    // Shared by the test body and TearDown, which is what makes the check afterwards meaningful.
    const GeladenesPlugin plugin;
    wuxo::WuxoPruefErgebnis ergebnis;
};

TEST_F(FeindlicherFall, AValueOfTenMegabytes) {
    // A text, a text with a pattern, a tax number, a choice and an amount.
    for (const char* feld : {"6000016", "6000024", "6000026", "6000013", "6000601"}) {
        auto fall = alsHostFall(vollstaendigeErklaerung(1));
        fall.setWert({feld, 1, 1}, std::string(10'000'000, '1'), false);
        // Findings must not add up over the rounds, or a finding for an earlier field could hide
        // that the present one has none.
        ergebnis = {};
        EXPECT_EQ(plugin.validate(fall, ergebnis), 1);
        EXPECT_THAT(kurz(ergebnis), Contains(AllOf(StartsWith("formalePruefung"), HasSubstr(feld))));
    }
}

TEST_F(FeindlicherFall, AValueThatWouldForgeALogLine) {
    const std::string falsch = "X\nFATAL QRXlogger: forged line";
    auto fall = alsHostFall(vollstaendigeErklaerung(1));
    fall.setWert({"6000016", 1, 1}, falsch, false);
    // The explicit length of 5 keeps the zero byte and the C behind it, where a plain literal
    // would end at the zero. The literal is split after \x01 because B is a hexadecimal digit and
    // would otherwise become part of the escape.
    fall.setWert({"6000017", 1, 1},
                 std::string("A\x01"
                             "B\0C",
                             5),
                 false);
    fall.setWert({"6000401", 1, 1}, "1" + falsch, false);
    // Here the field name carries the control character, since names reach the log as well as
    // values.
    fall.setWert({"N\x02X", 1, 1}, "1", false);
    const HostProtokoll protokoll;
    EXPECT_EQ(plugin.validate(fall, ergebnis), 1);

    const std::string wert = "DEBUG wuxo.wuxoqrx.QRXSteuerfalldatenAdapter: Feldwert fuer Feldschluessel ";
    // A line feed appears as its own character reference, &#10;. The other control characters in
    // this case are moved up by 9216 into the Unicode control pictures: 0 becomes &#9216;, 1
    // becomes &#9217; and 2 becomes &#9218;. The last matcher then requires of each captured line
    // that no raw control character is left.
    EXPECT_THAT(protokoll.zeilen,
                AllOf(Contains(wert + "(6000016, 1, 1): X&#10;FATAL QRXlogger: forged line"),
                      Contains(wert + "(6000017, 1, 1): A&#9217;B&#9216;C"),
                      Contains("DEBUG QRXlogger: Validiere Zahl <1X&#10;FATAL QRXlogger: forged line> ."),
                      Contains(HasSubstr("FeldSchluessel = N&#9218;X, Fehlertext = ")),
                      Contains(HasSubstr(R"(wert="A&#9217;B&#9216;C")")),
                      Each(Truly([](const std::string& zeile) {
                          // Where char is signed, the bytes of an umlaut are negative and would
                          // count as smaller than 0x20 without the cast to unsigned char.
                          return std::ranges::none_of(zeile, [](char zeichen) {
                              return static_cast<unsigned char>(zeichen) < 0x20 || zeichen == '\x7F';
                          });
                      }))));
}

TEST_F(FeindlicherFall, ALongRunOfUnknownFields) {
    auto fall = alsHostFall(vollstaendigeErklaerung(1));
    for (int nummer = 0; nummer < 200'000; ++nummer)
        fall.setWert({"x" + std::to_string(nummer), 1, 1}, "1", false);
    EXPECT_EQ(plugin.validate(fall, ergebnis), 1);
    // One finding for each unknown field: the list is neither cut short nor merged, and the
    // statement underneath adds none.
    EXPECT_EQ(ergebnis.getMeldungen().size(), 200'000u);
}

TEST_F(FeindlicherFall, VeryManyRowsAndTheLargestIndices) {
    auto fall = alsHostFall(vollstaendigeErklaerung(1));
    for (std::uint32_t zeile = 100; zeile < 100'100; ++zeile)
        fall.setWert({"6007014", 1, zeile}, "1,00", false);
    // The limits of 32-bit numbers: the largest unsigned value as either index, the first value
    // beyond a signed int, and the largest signed int as the leading number of the four-part key.
    for (const wuxo::FeldSchluessel& feld :
         {wuxo::FeldSchluessel("6007014", 4294967295, 1), wuxo::FeldSchluessel("6007014", 1, 4294967295),
          wuxo::FeldSchluessel("6007014", 2147483648, 1), wuxo::FeldSchluessel(2147483647, "6007014", 1, 1)})
        fall.setWert(feld, "1,00", false);
    EXPECT_EQ(plugin.validate(fall, ergebnis), 1);
    // 100,000 rows, numbered 100 to 100,099, and the four extreme keys give one finding each.
    EXPECT_EQ(ergebnis.getMeldungen().size(), 100'004u);
}

TEST_F(FeindlicherFall, ACaseThatThrows) {
    // Both ends of logging, because the log level can change which calls a validation makes.
    for (const Stufe stufe : {Stufe::aus, Stufe::debug})
        stoereJedenAufruf([&](const WuxoErklSteuerFall& vorlage, Stoerung& stoerung) {
            const HostProtokoll protokoll(stufe);
            // Built anew from the template in each run, so that a run cannot pass on what it wrote
            // into the case.
            GestoerterFall fall(vorlage, stoerung);
            wuxo::WuxoPruefErgebnis meldungen;
            return plugin.validate(fall, meldungen);
        });
}

TEST_F(FeindlicherFall, AResultObjectThatThrows) {
    for (const Stufe stufe : {Stufe::aus, Stufe::debug})
        stoereJedenAufruf([&](WuxoErklSteuerFall& fall, Stoerung& stoerung) {
            const HostProtokoll protokoll(stufe);
            // Only the result object fails here; the case is an ordinary one.
            GestoertesErgebnis meldungen(stoerung);
            return plugin.validate(fall, meldungen);
        });
}

TEST_F(FeindlicherFall, ALoggerThatThrows) {
    stoereJedenAufruf([&](WuxoErklSteuerFall& fall, Stoerung& stoerung) {
        const HostProtokoll protokoll;
        // Set after the log capture has been built, so that this output is the one in force. It
        // refers to a counter that lives for one run only.
        wuxo::logger::setzeAusgabe([&](auto&&...) { stoerung.aufruf(); });
        wuxo::WuxoPruefErgebnis meldungen;
        // Creates a service of its own in each run, so that its creation, and its destruction at
        // the end of this statement, also happen under the failing logger.
        return plugin.bibliothek.erzeugeValidierungsService(plugin.unterfallart, plugin.zeitraum)
            ->validate(fall, plugin.unterfallart, plugin.zeitraum, meldungen);
    });
}

} // namespace
