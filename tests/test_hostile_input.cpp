// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Odd and hostile text put into the editor's two text fields through every
// way text gets there: typed key by key, committed by an input method, pasted
// from the clipboard, inserted and set by code. Whatever a field then holds is
// saved, shown on the card and in the list, and loaded again for editing.

#include "editorinput.h"
#include "formnames.h"
#include "lineeditnamevalidator.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::CONTACTS_LIMIT;
using zarvin_test::CopiedText;
using zarvin_test::DEFAULT_CONTACTS;
using zarvin_test::DEFAULT_NAME;

namespace {

enum class Path { Typing, InputMethod, Paste, Insert, SetText };

const QString MECHANIC = u"Cлесарь"_s;
const QString NAME_BEFORE = u"Иванов "_s;
const QString CONTACTS_BEFORE = u"Тел. "_s;
const QString EMOJI = u"\U0001F600"_s;

QString path_name(Path path)
{
    switch (path) {
    case Path::Typing:
        return u"typed"_s;
    case Path::InputMethod:
        return u"committed by an input method"_s;
    case Path::Paste:
        return u"pasted"_s;
    case Path::Insert:
        return u"inserted"_s;
    case Path::SetText:
        return u"set"_s;
    }
    return {};
}

// The text split into characters: a surrogate pair is one character, any
// other unit is one by itself.
QStringList characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        result.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return result;
}

[[nodiscard]] bool has_lone_surrogate(const QString &text)
{
    for (const QString &character : characters(text)) {
        if (character.size() == 1 && character.at(0).isSurrogate())
            return true;
    }
    return false;
}

QString without_lone_surrogates(const QString &text)
{
    QString result;
    for (const QString &character : characters(text)) {
        if (character.size() == 2 || !character.at(0).isSurrogate())
            result.append(character);
    }
    return result;
}

// A line edit takes a key's text when it is a character one can see or a
// formatting mark; control characters (tab, new line, NUL...) are keys of
// their own, not text.
[[nodiscard]] bool key_gives_text(const QString &character)
{
    if (character.size() == 2)
        return true;
    const QChar::Category category = character.at(0).category();
    return category != QChar::Other_Control && category != QChar::Other_Surrogate;
}

// What one edit that adds `added` at the end of `text` leaves in the field.
// The name field keeps the old text when the new one breaks the name rule;
// the contacts field keeps the first CONTACTS_LIMIT units, without a half
// character.
QString after_edit(bool name_field, const QString &text, const QString &added)
{
    if (name_field) {
        const LineEditNameValidator rule;
        QString candidate = text + added;
        int position = 0;
        return rule.validate(candidate, position) == QValidator::Acceptable ? candidate : text;
    }
    return without_lone_surrogates((text + added).left(CONTACTS_LIMIT));
}

// `text` with each line feed, vertical tab, form feed, carriage return and
// line or paragraph separator as a space, the way a line edit shows them.
QString with_line_breaks_as_spaces(QString text)
{
    for (const QChar line_break : {u'\n', u'\v', u'\f', u'\r', u'\u2028', u'\u2029'})
        text.replace(line_break, u' ');
    return text;
}

// What the field holds once `input` has gone in by `path` after `before`.
QString expected_text(bool name_field, Path path, const QString &before, const QString &input)
{
    switch (path) {
    case Path::Typing: {
        QString text = before;
        for (const QString &character : characters(input)) {
            if (key_gives_text(character))
                text = after_edit(name_field, text, character);
        }
        return text;
    }
    case Path::SetText:
        // Text the program puts into the name field is not judged by the
        // name rule; the contacts field keeps its limit.
        return name_field ? input : without_lone_surrogates(input.left(CONTACTS_LIMIT));
    case Path::Paste:
        // A pasted line break goes into the contacts as the space the field
        // shows for it.
        return after_edit(name_field, before, name_field ? input : with_line_breaks_as_spaces(input));
    case Path::InputMethod:
    case Path::Insert:
        return after_edit(name_field, before, input);
    }
    return {};
}

void put_text(QLineEdit *field, Path path, const QString &input)
{
    switch (path) {
    case Path::Typing:
        zarvin_test::type_text(field, input);
        break;
    case Path::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(input);
        QCoreApplication::sendEvent(field, &event);
        break;
    }
    case Path::Paste: {
        QGuiApplication::clipboard()->setText(input);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(field, &release);
        break;
    }
    case Path::Insert:
        field->insert(input);
        break;
    case Path::SetText:
        field->setText(input);
        break;
    }
}

// The card's contacts as the reader sees them: every paragraph of the card's
// document ends a line, and a line ending of the stored text (LF, CR LF, CR,
// the paragraph separator) becomes one paragraph there.
QString card_text(const QTextBrowser *browser)
{
    return browser->document()->toRawText();
}

QString as_card_text(QString stored)
{
    stored.replace(u"\r\n"_s, u"\n"_s);
    stored.replace(u'\r', u'\n');
    stored.replace(u'\n', QChar::ParagraphSeparator);
    return stored;
}

QString units(const QString &text)
{
    QStringList hex;
    for (const QChar c : text.left(120))
        hex.append(QString::number(c.unicode(), 16));
    return hex.join(u' ') + (text.size() > 120 ? u" ..."_s : QString());
}

// Whether a line edit like `field` shows `text` and `other` alike, pixel for
// pixel, each seen from its beginning.
[[nodiscard]] bool shown_alike(const QLineEdit *field, const QString &text, const QString &other)
{
    const auto picture = [field](const QString &shown) {
        QLineEdit edit;
        edit.setFont(field->font());
        edit.resize(field->size());
        edit.setText(shown);
        edit.setCursorPosition(0);
        return edit.grab().toImage();
    };
    return picture(text) == picture(other);
}

} // namespace

Q_DECLARE_METATYPE(Path)

class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void whateverAFieldTakesIsStoredShownAndLoadedExactly_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input");

        const QString nul(1, QChar(u'\0'));
        struct Sample
        {
            const char *what;
            QString text;
        };
        const QList<Sample> samples{
            {"a well-written name", u"Иван Иванович"_s},
            {"a name with Ё", u"Сёмин"_s},
            {"10 000 small letters", QString(10000, u'ж')},
            {"10 000 mixed characters", (u"Ab1 Жж.\t\U0001F600"_s).repeated(1000)},
            {"10 000 emoji", EMOJI.repeated(10000)},
            {"control characters", u"a\u0001\u0002\u001B\u007F\u0085b"_s},
            {"tabs", u"Тел.\t8 900\t123"_s},
            {"new lines", u"строка 1\nстрока 2\r\nстрока 3\rконец\n"_s},
            {"NUL", u"до"_s + nul + u"после"_s + nul},
            {"right-to-left marks", u"\u200Fשלום\u202Eabc\u202C\u200E"_s},
            {"zero-width joiners", u"\U0001F468\u200D\U0001F469\u200D\U0001F467 Ива\u200Dн"_s},
            {"combining accents", u"Петрова\u0301 e\u0301\u0302\u0303"_s},
            {"characters outside the BMP", u"\U0001D504\U0001D51E \U00020000 \U0001F600"_s},
            {"line and paragraph separators", u"a\u2028b\u2029c"_s},
            {"markup", u"<b>жирный</b> &amp; <a href=\"http://x\">ссылка</a> <img src=logo.jpg>"_s},
            {"a lone high surrogate", u"ab"_s + QChar(0xD83D) + u"cd"_s},
            {"a lone low surrogate", QString(1, QChar(0xDE00)) + u"Иван"_s},
        };
        const QList<Path> paths{Path::Typing, Path::InputMethod, Path::Paste, Path::Insert, Path::SetText};

        for (const Path path : paths) {
            for (const Sample &sample : samples) {
                // The program sets the name field only to the default or to a
                // stored name, which never holds half a character.
                if (path != Path::SetText || !has_lone_surrogate(sample.text)) {
                    QTest::addRow("name, %s %s", qPrintable(path_name(path)), sample.what)
                        << u"lineEdit_name"_s << path << NAME_BEFORE << sample.text;
                }
                QTest::addRow("contacts, %s %s", qPrintable(path_name(path)), sample.what)
                    << u"lineEdit_contacts"_s << path << CONTACTS_BEFORE << sample.text;
            }
            // At the contacts limit a character outside the BMP does not fit
            // when only one unit is left: it must not leave its first half.
            const QString ninety_nine(CONTACTS_LIMIT - 1, u'x');
            QTest::addRow("contacts, %s an emoji after 99 units", qPrintable(path_name(path)))
                << u"lineEdit_contacts"_s << path << ninety_nine << EMOJI;
            QTest::addRow("contacts, %s 99 letters and an emoji", qPrintable(path_name(path)))
                << u"lineEdit_contacts"_s << path << QString() << ninety_nine + EMOJI;
            QTest::addRow("contacts, %s an emoji after 98 units", qPrintable(path_name(path)))
                << u"lineEdit_contacts"_s << path << QString(CONTACTS_LIMIT - 2, u'x') << EMOJI + EMOJI;
            QTest::addRow("contacts, %s text after a full field", qPrintable(path_name(path)))
                << u"lineEdit_contacts"_s << path << QString(CONTACTS_LIMIT, u'x') << u"y"_s;
        }
    }

    void whateverAFieldTakesIsStoredShownAndLoadedExactly()
    {
        QFETCH(QString, field);
        QFETCH(Path, path);
        QFETCH(QString, before);
        QFETCH(QString, input);
        const bool name_field = field == u"lineEdit_name"_s;
        const QString expected = expected_text(name_field, path, before, input);
        QVERIFY(!has_lone_surrogate(expected));

        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *edit = child<QLineEdit>(&window, field);
        const QString other_field = name_field ? DEFAULT_CONTACTS : DEFAULT_NAME;
        edit->setText(before);
        edit->setFocus();
        QCOMPARE(edit->text(), before);

        put_text(edit, path, input);

        QVERIFY2(edit->text() == expected,
                 qPrintable(u"field holds %1\nexpected   %2"_s.arg(units(edit->text()), units(expected))));
        QVERIFY(!has_lone_surrogate(edit->text()));
        if (!name_field)
            QVERIFY(edit->text().size() <= CONTACTS_LIMIT);

        zarvin_test::click(&window, u"pushButton_save_record"_s);
        // A name is stored without the space that may end it while typing.
        QString name = name_field ? expected : DEFAULT_NAME;
        while (name.endsWith(u' '))
            name.chop(1);
        const QString contacts = name_field ? other_field : expected;
        QCOMPARE(child<QLabel>(&window, u"info_label_fio"_s)->text(), name);
        const QString shown = card_text(child<QTextBrowser>(&window, u"info_label_contacts"_s));
        QVERIFY2(shown == as_card_text(contacts),
                 qPrintable(u"card shows %1\nexpected   %2"_s.arg(units(shown), units(as_card_text(contacts)))));
        QVERIFY(!has_lone_surrogate(shown));
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), name + u", "_s + MECHANIC + u", 0"_s);

        zarvin_test::click(&window, u"pushButton_edit_record"_s);
        QCOMPARE(child<QLineEdit>(&window, u"lineEdit_name"_s)->text(), name);
        QCOMPARE(child<QLineEdit>(&window, u"lineEdit_contacts"_s)->text(), contacts);
    }

    // The contacts field shows a line break as a space; one that comes in
    // with copied text is stored as that space, so that the card shows the
    // contacts on one line, as the editor showed them.
    void aLineBreakPastedOrDroppedIntoTheContactsIsStoredAsTheFieldShowsIt_data()
    {
        QTest::addColumn<CopiedText>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");

        struct Sample
        {
            const char *what;
            QString text;
            QString stored;
        };
        const QList<Sample> samples{
            {"a line feed", u"8 900 123\n45 67"_s, u"8 900 123 45 67"_s},
            {"a carriage return and a line feed", u"8 900 123\r\n45 67"_s, u"8 900 123  45 67"_s},
            {"a carriage return", u"8 900 123\r45 67"_s, u"8 900 123 45 67"_s},
            {"a line feed at the end", u"8 900 123\n"_s, u"8 900 123 "_s},
            {"two lines of an address", u"г. Москва,\nул. Ленина, 1\n"_s, u"г. Москва, ул. Ленина, 1 "_s},
            {"a vertical tab and a form feed", u"8 900\v123\f45"_s, u"8 900 123 45"_s},
            {"line and paragraph separators", u"8 900\u2028123\u202945"_s, u"8 900 123 45"_s},
        };
        const QList<QPair<CopiedText, const char *>> ways{
            {CopiedText::PastedWithCtrlV, "pasted with Ctrl+V"},
            {CopiedText::PastedFromTheMenu, "pasted from the context menu"},
            {CopiedText::Dropped, "dropped"},
        };
        for (const auto &[way, words] : ways) {
            for (const Sample &sample : samples)
                QTest::addRow("%s %s", sample.what, words) << way << sample.text << sample.stored;
        }
    }

    void aLineBreakPastedOrDroppedIntoTheContactsIsStoredAsTheFieldShowsIt()
    {
        QFETCH(CopiedText, way);
        QFETCH(QString, text);
        QFETCH(QString, stored);

        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *contacts = child<QLineEdit>(&window, u"lineEdit_contacts"_s);
        zarvin_test::retype(contacts, CONTACTS_BEFORE);

        zarvin_test::put_copied_text(contacts, way, text, zarvin_test::point_at(contacts, int(CONTACTS_BEFORE.size())));

        QVERIFY2(contacts->text() == CONTACTS_BEFORE + stored,
                 qPrintable(
                     u"field holds %1\nexpected   %2"_s.arg(units(contacts->text()), units(CONTACTS_BEFORE + stored))));
        QVERIFY(shown_alike(contacts, contacts->text(), CONTACTS_BEFORE + text));
        zarvin_test::click(&window, u"pushButton_save_record"_s);
        QCOMPARE(zarvin_test::card_texts(&window).back(), CONTACTS_BEFORE + stored);
    }

    void undoAndRedoNeverBringBackHalfACharacter()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *contacts = child<QLineEdit>(&window, u"lineEdit_contacts"_s);
        contacts->setText(QString(90, u'x'));
        contacts->setFocus();
        for (int i = 0; i < 6; ++i)
            put_text(contacts, Path::Paste, u"a"_s + EMOJI);

        QStringList seen{contacts->text()};
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(contacts, Qt::Key_Z, Qt::ControlModifier);
            seen.append(contacts->text());
        }
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(contacts, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            seen.append(contacts->text());
        }
        for (const QString &text : std::as_const(seen)) {
            QVERIFY2(!has_lone_surrogate(text), qPrintable(units(text)));
            QVERIFY(text.size() <= CONTACTS_LIMIT);
        }
        QCOMPARE(seen.front(), QString(90, u'x') + (u"a"_s + EMOJI).repeated(3) + u"a"_s);
    }
};

ZARVIN_TEST_MAIN(HostileInputTest)
#include "test_hostile_input.moc"
