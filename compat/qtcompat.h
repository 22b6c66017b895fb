// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

// The program is written against Qt 6.4; it also builds against Qt 5.15
// (cmake -DZARVIN_QT_MAJOR=5) and Qt 6 releases from 6.2 on. Every place
// where those toolkits differ in what the program uses is filled in here, and
// only here. A source file that uses any of it includes this header (its
// target links zarvin_qtcompat), so the rest of the code never asks which
// toolkit it has.

#include <QLibraryInfo>
#include <QPointF>
#include <QRegularExpressionMatch>
#include <QString>
#include <QtGlobal>

#include <type_traits>

class QMouseEvent;

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QMargins>
#include <QMetaType>
// Qt 6 knows QMargins as a value type of its own; Qt 5 must be told, for the
// tests' data tables.
Q_DECLARE_METATYPE(QMargins)
#endif

#if QT_VERSION < QT_VERSION_CHECK(6, 4, 0)
// Qt 6.4's u"..."_s literal, in the namespace where Qt 6.4 declares it. The
// text stays in the literal's static storage, as with Qt 6.4.
namespace Qt {
inline namespace Literals {
inline namespace StringLiterals {

[[nodiscard]] inline QString operator""_s(const char16_t *text, size_t size) noexcept
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text), static_cast<int>(size));
}

} // namespace StringLiterals
} // namespace Literals
} // namespace Qt
#endif

// From Qt 6.8 on, the toolkit hands a screen reader a sentence of its own
// (QAccessibleAnnouncementEvent); before, the program shows it as a
// notification.
#define ZARVIN_HAS_ACCESSIBLE_ANNOUNCEMENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace qtcompat {

// The folder of one kind of the toolkit's own files: QLibraryInfo::path() in
// Qt 6, QLibraryInfo::location() in Qt 5.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
[[nodiscard]] inline QString library_path(QLibraryInfo::LibraryPath which)
{
    return QLibraryInfo::path(which);
}
#else
[[nodiscard]] inline QString library_path(QLibraryInfo::LibraryLocation which)
{
    return QLibraryInfo::location(which);
}
#endif

// Whether the match's capturing group `group` took part in it:
// QRegularExpressionMatch::hasCaptured() from Qt 6.3 on.
[[nodiscard]] inline bool has_captured(const QRegularExpressionMatch &match, int group)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
    return match.hasCaptured(group);
#else
    return match.capturedStart(group) != -1;
#endif
}

// Where a drop or mouse event happened, in the receiver's coordinates:
// position() in Qt 6; in Qt 5, localPos() of a mouse event, posF() of a drop.
template<typename Event> [[nodiscard]] QPointF event_position(const Event &event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.position();
#else
    if constexpr (std::is_same_v<Event, QMouseEvent>)
        return event.localPos();
    else
        return event.posF();
#endif
}

// Where a mouse event happened on the screen: globalPosition() in Qt 6,
// screenPos() in Qt 5.
template<typename Event> [[nodiscard]] QPointF event_global_position(const Event &event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event.globalPosition();
#else
    return event.screenPos();
#endif
}

// The mouse buttons and the keyboard modifiers held during a drop: buttons()
// and modifiers() in Qt 6, mouseButtons() and keyboardModifiers() in Qt 5.
struct DropKeys
{
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

template<typename Event> [[nodiscard]] DropKeys drop_keys(const Event &event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return {event.buttons(), event.modifiers()};
#else
    return {event.mouseButtons(), event.keyboardModifiers()};
#endif
}

// The key, without its modifiers, of the first key combination of
// `sequence`, a QKeySequence: a QKeyCombination in Qt 6, an int with the
// modifiers in Qt 5.
template<typename Sequence> [[nodiscard]] int first_key(const Sequence &sequence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return sequence[0].key();
#else
    return sequence[0] & ~Qt::KeyboardModifierMask;
#endif
}

} // namespace qtcompat
