#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

// The module's life: start-up, adoption of the host's session, the approval
// screen and release. The exported entry points call these.
namespace module {

// Creates the global screens and the data module. Qt widgets cannot exist
// before the host's QApplication, so this runs on the first DBSync, not when
// the library is loaded.
void startUp();
bool started();
// Lets one layer reach another that it must not see (the approval screen's
// supplier details open the registry's supplier record); part of startUp().
void wireLayers();
void dbSync(const QString &connectionName);
void executaAprovacao(bool modal);
void libExit();

// The owner window of the module's screens and message boxes (the module's
// application object); what it still owns goes with it when the module unloads.
QWidget *application();

// The local clock of the server-clock check (tests put a fixed one).
void setLocalClock(std::function<QDateTime()> clock);

} // namespace module
