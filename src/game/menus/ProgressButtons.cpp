/*
 * Passes export and import requests to the platform's transfer service and shows the outcome as
 * text. The service's callback only stores the result in a shared record; onFrame later turns it
 * into words. Without a service a press does nothing.
 */
#include "game/menus/ProgressButtons.h"

#include "engine/ui/Text.h"
#include "game/text/Texts.h"
#include "platform/prefs/ProgressTransfer.h"

namespace ob::game {

namespace {

using Outcome = ProgressTransfer::Outcome;

std::string describe(const ProgressTransfer::Result& result) {
    switch (result.outcome) {
    case Outcome::Exported:
        return std::string(Texts::get(TextId::ProgressExported)) + " " + result.detail;
    case Outcome::Imported:
        return Texts::get(TextId::ProgressImported);
    case Outcome::Rejected:
        return Texts::get(TextId::ProgressRejected);
    case Outcome::Failed:
        return Texts::get(TextId::ProgressNotSaved);
    case Outcome::AwaitingFile:
        return Texts::get(TextId::ProgressDropHere);
    }
    return {};
}

} // namespace

void ProgressButtons::onFrame() {
    // Asked before the test below, since a short-circuited condition would skip the check in some
    // frames.
    const bool languageChanged = language_.changed();
    if (!wiring.status || !said_->result || !(said_->changed || languageChanged)) return;
    said_->changed = false;
    wiring.status->setText(describe(*said_->result));
}

ProgressTransfer::Done ProgressButtons::reporter() const {
    // Captures the shared record and not this, so a late callback writes to memory it still owns.
    return [said = said_](const ProgressTransfer::Result& result) {
        said->result = result;
        said->changed = true;
    };
}

void ProgressButtons::exportProgress() {
    if (ProgressTransfer* transfer = ProgressTransfer::service()) transfer->exportProgress(reporter());
}

void ProgressButtons::importProgress() {
    if (ProgressTransfer* transfer = ProgressTransfer::service()) transfer->importProgress(reporter());
}

} // namespace ob::game
