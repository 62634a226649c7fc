/*
 * Tests single characters and numbers of the model and firmware fields; each model test has twin
 * overloads, so the full record and the smaller radio-information record are judged alike.
 */
#include "codeplug/RadioIdentity.h"

bool IsVariantV(const VirtualCP& cp) {
    return cp.modelChars[1] == 'V';
}
bool IsVariantV(const RadioInfo& info) {
    return info.modelChars[1] == 'V';
}

bool IsDisplayRadio(const VirtualCP& cp) {
    return cp.modelChars[2] == 'D';
}
bool IsDisplayRadio(const RadioInfo& info) {
    return info.modelChars[2] == 'D';
}

uint8_t PowerClass(const VirtualCP& cp) {
    return cp.modelNumbers[0];
}
uint8_t PowerClass(const RadioInfo& info) {
    return info.modelNumbers[0];
}

bool ReadJobUsesNewCodesLayout(char phase, char version, char revision) {
    if (phase == 'R') {
        // Characters compare by their codes: '1', '6' fails, '1', '7' passes and '2', '0' passes
        // whatever the revision.
        return version > '1' || (version == '1' && revision >= '7');
    }
    if (phase == 'D') {
        return version >= '7';
    }
    return false;
}

bool RadioInfoUsesNewCodesLayout(char phase, char version, char revision) {
    // Here '2', '0' fails, although the read job's test accepts it.
    if (phase == 'R') {
        return version == '1' && revision >= '7';
    }
    if (phase == 'D') {
        return version == '7';
    }
    return false;
}
