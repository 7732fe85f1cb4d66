// Changes one species row of the shared table for the length of a test and puts it back afterwards, so
// a test can make a one-in-N chance certain or stop ageing without touching the authored file.
#pragma once

#include "game/data/CharPara.h"

#include <functional>

namespace Verdania {

class ParameterRowOverride {
public:
    ParameterRowOverride(int ashu, const std::function<void(CharParaRecord&)>& change)
        : miAshu(ashu), mSaved(getMyChar()->GetRow(ashu)) {
        CharParaRecord changed = mSaved;
        change(changed);
        getMyChar()->SetRow(ashu, changed);
    }
    ~ParameterRowOverride() { getMyChar()->SetRow(miAshu, mSaved); }
    ParameterRowOverride(const ParameterRowOverride&) = delete;
    ParameterRowOverride& operator=(const ParameterRowOverride&) = delete;

private:
    int miAshu;
    CharParaRecord mSaved;
};

} // namespace Verdania
