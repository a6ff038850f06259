// A Scenario.bin as the rolling-stock check reads it: its fast pass over the records must find
// exactly what SerzReader's events find (the same needs, keys, spellings and player marks, in the
// same order), and refuse exactly what the reader refuses. Any difference aborts.
#include "common/FkError.h"
#include "content/ScenarioStock.h"
#include "fuzz/QuietQt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The needs as one text, or "refused".
std::string outcome(ScenarioNeeds (*read)(QByteArrayView, const QString&), QByteArrayView bytes)
{
    try {
        const ScenarioNeeds needs = read(bytes, QStringLiteral("x"));
        std::string text;
        for (const ScenarioNeeds::Need& need : needs.needs) {
            text += std::to_string(need.key);
            text += need.player ? "*" : "-";
            text += needs.spelling(need);
            text += '\n';
        }
        return text;
    } catch (const FkError&) {
        return "refused";
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (outcome(readScenarioNeeds, bytes) != outcome(readScenarioNeedsByEvents, bytes)) {
        std::fprintf(stderr, "fuzz_stock: the fast pass and the reader's events disagree\n");
        std::abort();
    }
    return 0;
}
