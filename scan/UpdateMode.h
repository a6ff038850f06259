#pragma once

// The two modes of the update run: "Update" adds what is not yet stored, "Neu" empties the content
// tables and reads everything again.
enum class UpdateMode { Update, Neu };
