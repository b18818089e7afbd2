// SPDX-License-Identifier: MIT
#include "app/convert_help.h"

namespace dervolis::cli {
namespace {

// Holds the command-line texts as two compile-time constants and hands them out through two
// accessors, one for the synopsis and one for the longer help. The constants have internal
// linkage, so other files reach them only through those functions, and no text is built at run
// time. The synopsis ends with a line feed and the help starts with one, so writing them in that
// order leaves one blank line between them. In the synopsis, brackets and bars carry the rules:
// --definite and --plural stand inside the --ordinal bracket, and --ordinal, --plural-only and
// --collective exclude each other.
constexpr std::string_view kUsage =
    "Usage: dervolis-convert words [--feminine] [--lowercase] [--case CASE]\n"
    "                              [--ordinal [--definite] [--plural] | --plural-only |\n"
    "                               --collective] [NUMBER...]\n"
    "       dervolis-convert words --fraction [--lowercase] [--case CASE] [DIGITS...]\n"
    "       dervolis-convert digits [--fraction] [--point] [WORDS...]\n"
    "       dervolis-convert amount [--currency CODE] [--cents-digits] [--no-zero-cents]\n"
    "                               [--lowercase] [--case CASE] [AMOUNT...]\n"
    "       dervolis-convert amount --read [--point] [WORDS...]\n"
    "       dervolis-convert --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Converts numbers between digits and Lithuanian number words.\n"
    "\n"
    "  words        written numbers to words: 21 gives \"Dvidešimt vienas\",\n"
    "               12,05 gives \"Dvylika sveikų penkios šimtosios\". A number may\n"
    "               have a sign (+, - or −), groups of three digits separated by\n"
    "               spaces (1 000 000), and a decimal comma or point; or it is a\n"
    "               common fraction: 2/3 gives \"Dvi trečiosios\"\n"
    "  digits       words to digits: \"du šimtai trys\" gives 203, \"minus dvylika\n"
    "               sveikų penkios šimtosios\" gives -12,05\n"
    "  amount       amounts of money to words: 1234,56 gives \"Vienas tūkstantis du\n"
    "               šimtai trisdešimt keturi eurai penkiasdešimt šeši centai\"; at\n"
    "               most two digits after the decimal separator (12,5 is 12,50)\n"
    "  amount --read  the words of an amount to digits and the currency's code:\n"
    "               \"penki JAV doleriai 5 ct\" gives \"5,05 USD\"\n"
    "  --fraction   only the digits after the decimal separator, as a fraction:\n"
    "               05 gives \"Penkios šimtosios\" and back\n"
    "  --feminine   words: whole numbers for feminine nouns: 21 gives\n"
    "               \"Dvidešimt viena\", 2 gives \"Dvi\"\n"
    "  --lowercase  words, amount: no capital initial, for words inside a sentence\n"
    "  --case CASE  words, amount: every word that declines in that case: nominative,\n"
    "               genitive, dative, accusative, instrumental, locative, vocative,\n"
    "               their Lithuanian names (vardininkas, kilmininkas, naudininkas,\n"
    "               galininkas, įnagininkas, vietininkas, šauksmininkas) or short\n"
    "               forms (V, K, N, G, Įn, Vt, Š): --case genitive 2026 gives\n"
    "               \"Dviejų tūkstančių dvidešimt šešių\"\n"
    "  --ordinal    words: the ordinal, its last word declined: 2026 gives \"Du\n"
    "               tūkstančiai dvidešimt šeštas\", 2000 \"Dutūkstantas\"\n"
    "  --definite   with --ordinal: the definite form (\"Dutūkstantasis\")\n"
    "  --plural     with --ordinal: the plural (\"... dvidešimt šeštieji\")\n"
    "  --plural-only  words: the numeral of nouns without a singular as the last\n"
    "               word (dveji metai): --case accusative 22 gives \"Dvidešimt\n"
    "               dvejus\"; a number not ending in 1 to 9 takes its cardinal\n"
    "  --collective words: the collective numeral, 1 to 9 only: 4 gives\n"
    "               \"Ketvertas\"\n"
    "  --point      digits, amount --read: write a decimal point instead of a\n"
    "               decimal comma\n"
    "  --currency CODE  amount: the currency, EUR by default; CODE is one of\n"
    "               EUR, USD, GBP, PLN, SEK, NOK, DKK (any case)\n"
    "  --cents-digits   amount: cents in digits: \"... eurai 56 ct\"\n"
    "  --no-zero-cents  amount: no \"nulis centų\" when the cents are zero\n"
    "  --encoding CHARSET  every command: lines are read and written in\n"
    "               CHARSET, any that ICU knows (windows-1257, iso-8859-13, ...),\n"
    "               instead of UTF-8\n"
    "  --           ends the options; later arguments are operands even when\n"
    "               they begin with '-' (after 'words' or 'amount',\n"
    "               -5 is a number anyway)\n"
    "  --help       shows this text\n"
    "  --version    shows the version\n"
    "\n"
    "A form that a number does not have (the collective of 12, the ordinal of 0 or\n"
    "of a fraction) is a failed line; options that do not go together are a usage\n"
    "error.\n"
    "\n"
    "Each operand is converted on its own output line. Without operands the\n"
    "standard input is read line by line, one output line per input line. A\n"
    "byte-order mark at the start and a CR at the end of each line (files saved\n"
    "on Windows) are dropped. An empty line, a line of blanks or an empty\n"
    "quoted cell (\"\") gives an empty line. A number in one pair of double\n"
    "quotes, as a spreadsheet's CSV quotes \"1 234,56\", is read without them; a\n"
    "quote without its partner is refused. A line that is not valid UTF-8 but\n"
    "reads as windows-1257 (Excel's CSV on a Lithuanian Windows) is refused\n"
    "with the hint to try --encoding windows-1257. A line that is\n"
    "not a number gives an empty output line and the message\n"
    "\"dervolis-convert: line N: ...\" on the standard error, and the run goes on.\n"
    "Output is written whenever the converter waits for more input, so it can\n"
    "sit in the middle of a pipe.\n"
    "\n"
    "Example: the amounts in the second column of a CSV file with decimal commas\n"
    "  tail -n +2 expenses.csv | cut -d';' -f2 | dervolis-convert words\n"
    "\n"
    "Exit status: 0 when every line converted, 1 when any failed or the input\n"
    "or output failed, 2 for a usage error.\n";

} // namespace

// The view points into a string literal, which lives as long as the program, so a caller may keep
// it without copying and has nothing to free. The text spells out the program's name instead of
// taking it from kProgram, so a new name has to be put in both places.
std::string_view usageText()
{
    return kUsage;
}

// This text does not repeat the synopsis, so --help needs usageText() before it. The --encoding
// option and the bare -- are described here but not listed in kUsage.
std::string_view helpText()
{
    return kHelp;
}

} // namespace dervolis::cli
