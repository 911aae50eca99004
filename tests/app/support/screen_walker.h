#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include "support/app_instance.h"

namespace vorrald::testing {

// What keeps a player from reading or using part of what `page` shows, one line each, naming the
// item and where it lies in window pixels:
// - a control or text outside the window (or outside a clipping parent) that no list scrolls into
//   view, because it lies beyond the list's extent or the list cannot move that way;
// - a text cut off: its lines need more room than it has and it does not elide;
// - two controls or texts over each other (a text inside a control belongs to it).
// Items drawn transparent are left out; a page that shows no text or control at all is a fault. The
// layout is taken as it stands: let entrances end first.
QStringList layoutFaults(QQuickItem* page);

// Opens every screen and dialog of the game in turn, each with the most it can hold (every
// achievement, every statistic, ten kept rounds, a round kept in progress, a round won with new
// highs and achievements), on applications made from `config` (its form factor, window size and
// whatever later settings it carries), and walks each at every interface scale of `uiScalings`
// (a phone draws at its own scale whatever the options say: give it one). Returns the faults as
// "<page> at <scale>: <fault>"; a page that cannot be reached is a fault too. Screen transitions
// are off, so that each page is walked as soon as it is laid out.
QStringList walkEveryScreen(const AppConfig& config, const QList<double>& uiScalings);

}  // namespace vorrald::testing
