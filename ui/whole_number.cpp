// SPDX-License-Identifier: MIT
#include "ui/whole_number.h"

#include "numbers/words.h"
#include "numbers/written_number.h"

namespace dervolis::ui {

WholeNumber wholeNumber(const QString& integer, const QString& fraction)
{
    if (integer.isEmpty() && fraction.isEmpty()) return {};
    WholeNumber whole;
    // The zeros that carry no value go, as when the library reads the words back.
    QString before = integer;
    while (before.size() > 1 && before.front() == u'0')
        before.remove(0, 1);
    if (before.isEmpty()) before = QStringLiteral("0");
    QString after = fraction;
    while (after.endsWith(u'0'))
        after.chop(1);
    whole.digits = after.isEmpty() ? before : before + u',' + after;
    try {
        const numbers::WrittenNumber number{false, integer.toStdString(), fraction.toStdString()};
        whole.words = QString::fromStdString(numbers::decimalWords(number));
    } catch (const numbers::NumberError&) {
        // More digits than words reach: the digits alone can be had.
    }
    return whole;
}

} // namespace dervolis::ui
