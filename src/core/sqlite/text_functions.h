#pragma once

struct sqlite3;

namespace quor {

// The program's own SQL functions, defined on every connection it opens.
//
// lower_contains(needle, text, ...): 1 when any of the texts, in lower case as the pages'
// toLowerCase makes it (Unicode's full, locale-independent mapping), contains `needle`, which
// the caller passes in lower case already; a NULL text reads as empty, and an empty needle is
// in every text.
void define_text_functions(sqlite3* db);

}  // namespace quor
