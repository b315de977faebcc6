// Uses the DLL as a Windows host may: by ordinal, and catching what it throws.

#include "runtime/base/IValidator.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

namespace {

using orvaskrules_18_0::IValidator;

template <class Funktion>
Funktion* exportMitOrdinal(HMODULE bibliothek, int ordinal) {
    return reinterpret_cast<Funktion*>(
        reinterpret_cast<void (*)()>(GetProcAddress(bibliothek, MAKEINTRESOURCEA(ordinal))));
}

bool wirftLesbar(const IValidator& validator) {
    try {
        validator.getMerkmal("unbekannt");
    } catch (const std::runtime_error& fehler) {
        return fehler.what() == std::string("Der Schlüssel wird nicht unterstützt!");
    }
    return false;
}

bool benutzeEinmal() {
    const HMODULE bibliothek = LoadLibraryA("checkKafu2011.dll");
    if (!bibliothek)
        return false;
    IValidator* validator = exportMitOrdinal<IValidator*()>(bibliothek, 1)();
    const bool inOrdnung = validator->getMeta() &&
                           boost::any_cast<int>(validator->getMerkmal("VZZahl")) == 2011 &&
                           wirftLesbar(*validator);
    exportMitOrdinal<void(IValidator*)>(bibliothek, 2)(validator);
    return inOrdnung && FreeLibrary(bibliothek) && !GetModuleHandleA("checkKafu2011.dll");
}

} // namespace

int main() {
    const bool inOrdnung = benutzeEinmal() && benutzeEinmal();
    std::puts(inOrdnung ? "The DLL loads by ordinal, throws to its caller, and unloads."
                        : "The DLL cannot be used by ordinal.");
    return inOrdnung ? 0 : 1;
}
