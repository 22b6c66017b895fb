// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "namerefusal.h"

#include "lineeditnamevalidator.h"

namespace {

// Every text of this file, as the operator reads it. %1 is the character
// itself, or what it is called; %2 the letter to type instead.
namespace texts {

const QString TOO_LONG = QStringLiteral("Полное имя не может быть длиннее %1 знаков.");
const QString LEADING_SPACE =
    QStringLiteral("Пробел в начале не допускается: полное имя начинается с заглавной буквы.");
const QString DOUBLE_SPACE = QStringLiteral("Два пробела подряд не допускаются: слова разделяются одним пробелом.");
const QString THIRD_SPACE = QStringLiteral("Третий пробел не допускается: в полном имени не более трёх слов.");
const QString SMALL_FIRST =
    QStringLiteral("Строчная буква «%1» не может начинать слово: каждое слово пишется с заглавной буквы.");
const QString CAPITAL_INSIDE =
    QStringLiteral("Заглавная буква «%1» возможна только в начале слова; дальше пишите строчными.");
const QString YO = QStringLiteral("Буква «%1» не допускается: вместо неё пишите «%2».");
const QString OTHER_LETTER =
    QStringLiteral("Буква «%1» не допускается: подходят только латинские буквы от A до Z и русские без «ё».");
// %1: one of the names of a space below.
const QString SPACE_LIKE = QStringLiteral("%1 не допускается: слова разделяются обычным пробелом.");
// %1: one of the names of a character below.
const QString NOT_A_LETTER = QStringLiteral("%1 не допускается: в полном имени только буквы и пробелы между словами.");

// Spaces and line breaks, by name; %1 is the code, as U+2003.
const QString TAB = QStringLiteral("Табуляция");
const QString LINE_FEED = QStringLiteral("Перевод строки");
const QString CARRIAGE_RETURN = QStringLiteral("Возврат каретки");
const QString NO_BREAK_SPACE = QStringLiteral("Неразрывный пробел");
const QString NARROW_NO_BREAK_SPACE = QStringLiteral("Узкий неразрывный пробел");
const QString LINE_SEPARATOR = QStringLiteral("Разделитель строк");
const QString PARAGRAPH_SEPARATOR = QStringLiteral("Разделитель абзацев");
const QString OTHER_SPACE = QStringLiteral("Особый пробел %1");

// Characters that show nothing, by name; %1 is the code.
const QString ZERO_WIDTH_SPACE = QStringLiteral("Пробел нулевой ширины");
const QString SOFT_HYPHEN = QStringLiteral("Мягкий перенос");
const QString COMBINING_MARK = QStringLiteral("Диакритический знак %1");
const QString INVISIBLE = QStringLiteral("Невидимый знак %1");

// Characters that show, with the character itself as %1.
const QString HYPHEN = QStringLiteral("Дефис «%1»");
const QString DASH = QStringLiteral("Тире «%1»");
const QString DIGIT = QStringLiteral("Цифра «%1»");
const QString APOSTROPHE = QStringLiteral("Апостроф «%1»");
const QString DOT = QStringLiteral("Точка «%1»");
const QString COMMA = QStringLiteral("Запятая «%1»");
const QString OTHER_SIGN = QStringLiteral("Знак «%1»");

} // namespace texts

// The reasons speak of three words.
static_assert(LineEditNameValidator::MAX_SPACES == 2);

using Rule = LineEditNameValidator;

// One character of a text: its code point and its UTF-16 units, a
// surrogate pair for a character outside the Basic Multilingual Plane and a
// lone surrogate as a character of its own.
struct Character
{
    char32_t code;
    QString units;
};

Character character_at(const QString &text, qsizetype at)
{
    const QChar first = text.at(at);
    if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text.at(at + 1)), text.mid(at, 2)};
    return {first.unicode(), QString(first)};
}

QString code_of(char32_t code)
{
    return QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

// What a space other than the plain one is called.
QString space_name(char32_t code)
{
    switch (code) {
    case U'\t':
        return texts::TAB;
    case U'\n':
        return texts::LINE_FEED;
    case U'\r':
        return texts::CARRIAGE_RETURN;
    case U'\u00A0':
        return texts::NO_BREAK_SPACE;
    case U'\u202F':
        return texts::NARROW_NO_BREAK_SPACE;
    case U'\u2028':
        return texts::LINE_SEPARATOR;
    case U'\u2029':
        return texts::PARAGRAPH_SEPARATOR;
    default:
        return texts::OTHER_SPACE.arg(code_of(code));
    }
}

// What a character that is neither a letter nor a space is called, with
// the character itself where it shows.
QString sign_name(const Character &c)
{
    switch (c.code) {
    case U'\u200B':
        return texts::ZERO_WIDTH_SPACE;
    case U'\u00AD':
        return texts::SOFT_HYPHEN;
    case U'-':
    case U'\u2010':
    case U'\u2011':
        return texts::HYPHEN.arg(c.units);
    case U'\u2012':
    case U'\u2013':
    case U'\u2014':
    case U'\u2015':
        return texts::DASH.arg(c.units);
    case U'\'':
    case U'\u2019':
    case U'\u02BC':
        return texts::APOSTROPHE.arg(c.units);
    case U'.':
        return texts::DOT.arg(c.units);
    case U',':
        return texts::COMMA.arg(c.units);
    default:
        break;
    }
    switch (QChar::category(c.code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return texts::COMBINING_MARK.arg(code_of(c.code));
    case QChar::Number_DecimalDigit:
        return texts::DIGIT.arg(c.units);
    default:
        break;
    }
    // Control and format characters, private and unassigned ones, lone
    // surrogates.
    if (!QChar::isPrint(c.code))
        return texts::INVISIBLE.arg(code_of(c.code));
    return texts::OTHER_SIGN.arg(c.units);
}

// Why a character that is neither a plain space nor a letter of the rule
// is refused wherever it stands.
QString character_refusal(const Character &c)
{
    if (c.code == U'ё')
        return texts::YO.arg(c.units, QStringLiteral("е"));
    if (c.code == U'Ё')
        return texts::YO.arg(c.units, QStringLiteral("Е"));
    if (QChar::isSpace(c.code))
        return texts::SPACE_LIKE.arg(space_name(c.code));
    if (QChar::isLetter(c.code))
        return texts::OTHER_LETTER.arg(c.units);
    return texts::NOT_A_LETTER.arg(sign_name(c));
}

} // namespace

QString name_refusal(const QString &candidate)
{
    if (candidate.size() > LineEditNameValidator::MAX_LENGTH)
        return texts::TOO_LONG.arg(LineEditNameValidator::MAX_LENGTH);

    int spaces = 0;
    bool word_start = true;
    for (qsizetype at = 0; at < candidate.size();) {
        const Character c = character_at(candidate, at);
        at += c.units.size();
        if (c.code == U' ') {
            if (word_start)
                return at == 1 ? texts::LEADING_SPACE : texts::DOUBLE_SPACE;
            if (++spaces > LineEditNameValidator::MAX_SPACES)
                return texts::THIRD_SPACE;
            word_start = true;
        } else if (Rule::is_capital(c.code)) {
            if (!word_start)
                return texts::CAPITAL_INSIDE.arg(c.units);
            word_start = false;
        } else if (Rule::is_small(c.code)) {
            if (word_start)
                return texts::SMALL_FIRST.arg(c.units);
        } else {
            return character_refusal(c);
        }
    }
    return QString();
}
