#pragma once

#include "common/Dialogs.h"

#include <filesystem>
#include <optional>

// Whether a file at the destination may be replaced by the source: the player answers a question
// naming both files with their sizes and dates, whose default button is "Nein". In a move of many
// files "Ja, alle" and "Nein, alle" answer for the rest of the operation, but "Ja, alle" never
// covers a new file that is smaller or older than the one it would replace (a cut copy of a killed
// run, an old version): that one is asked for again, with a warning.
class ReplaceQuestion
{
public:
    // forMany: the question offers "Ja, alle" and "Nein, alle".
    ReplaceQuestion(Dialogs& dialogs, bool forMany);

    // Yes (replace), No (keep both) or Cancel.
    DialogAnswer ask(const std::filesystem::path& source, const std::filesystem::path& destination);

private:
    Dialogs& m_dialogs;
    bool m_forMany;
    std::optional<DialogAnswer> m_forAll;
};
