// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "commandline.h"

#include "qtcompat.h"
#include "toolkittexts.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString DESCRIPTION = u"Картотека безработных граждан.\n"
                            u"Принимает также стандартные параметры библиотеки Qt, например -platform имя."_s;
// The command's name, as its manual page gives it.
const QString COMMAND = u"zarvin"_s;
const QString HELP = u"Показать эту справку."_s;
const QString UNEXPECTED_ARGUMENT = u"Лишний аргумент: «%1»."_s;

// The options that the toolkit's application objects take out of the
// command line themselves (QGuiApplication's, its X11 platform's and
// QApplication's), and whether each takes a value.
struct ToolkitOption
{
    const char16_t *name;
    bool takes_value;
};
// clang-format off
const ToolkitOption TOOLKIT_OPTIONS[] = {
    {u"platform", true}, {u"platformpluginpath", true}, {u"platformtheme", true}, {u"plugin", true},
    {u"qwindowgeometry", true}, {u"qwindowicon", true}, {u"qwindowtitle", true}, {u"session", true},
    {u"display", true}, {u"geometry", true}, {u"name", true}, {u"title", true}, {u"icon", true},
    {u"visual", true}, {u"style", true}, {u"stylesheet", true}, {u"qmljsdebugger", true}, {u"reverse", false},
    {u"widgetcount", false}, {u"nograb", false}, {u"dograb", false}, {u"testability", false},
};
// clang-format on

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The program's options and the toolkit's, in `parser`.
void add_options(QCommandLineParser &parser)
{
    // As the toolkit spells its own options: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(DESCRIPTION);
    // The parser's own help option would add --help-all, for a list of the
    // toolkit's options that the program does not keep.
    parser.addOption(QCommandLineOption({u"h"_s, u"help"_s, u"?"_s}, HELP));
    parser.addVersionOption();
    for (const ToolkitOption &known : TOOLKIT_OPTIONS) {
        QCommandLineOption option(QString::fromUtf16(known.name));
        if (known.takes_value)
            option.setValueName(u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

enum class Request { START, HELP, VERSION, MISTAKE };

Request request_of(QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return Request::MISTAKE;
    if (parser.isSet(u"help"_s))
        return Request::HELP;
    if (parser.isSet(u"version"_s))
        return Request::VERSION;
    return Request::START;
}

} // namespace

std::optional<int> answer_command_line(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    {
        QCommandLineParser parser;
        add_options(parser);
        if (request_of(parser, arguments) == Request::START)
            return std::nullopt;
    }

    // To name the program in the usage and to have the toolkit's texts of
    // the usage in Russian; no window system is opened for it. The parser
    // takes its texts from the catalogue as it is built, so it is built anew.
    QCoreApplication application(argc, argv);
    install_toolkit_russian_texts(application);
    QCommandLineParser parser;
    add_options(parser);
    const Request request = request_of(parser, arguments);
    if (request == Request::HELP) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (request == Request::VERSION) {
        print(stdout, COMMAND + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    }
    const QString mistake = parser.errorText().isEmpty()
                                ? UNEXPECTED_ARGUMENT.arg(parser.positionalArguments().value(0))
                                : parser.errorText();
    print(stderr, COMMAND + u": "_s + mistake + u"\n\n"_s + parser.helpText());
    return 1;
}
