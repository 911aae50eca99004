#pragma once

#include <QObject>
#include <QString>

#include "keeping/kept_round_provider.h"
#include "util/subscription.h"

namespace vorrald {

// The round kept in progress, for the views (QML name KeptRound): whether one can be continued,
// the notice of one that could not be (once), and the failure of a write.
class KeptRoundBridge : public QObject {
    Q_OBJECT
    // A round left unfinished can be continued ("Continue Round").
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // Set when a kept round could not be played and was moved aside: the sentence the main menu
    // shows; empty once it has been shown (`dismissNotice`).
    Q_PROPERTY(QString setAsideNotice READ setAsideNotice NOTIFY changed)

public:
    explicit KeptRoundBridge(KeptRoundProvider& keptRound, QObject* parent = nullptr);

    bool available() const { return keptRound_.keptRound().has_value(); }
    QString setAsideNotice() const { return setAsideNotice_; }
    // The notice has been shown.
    Q_INVOKABLE void dismissNotice();

Q_SIGNALS:
    void changed();
    // A write of the round in progress has just failed (once until one succeeds); the log has why.
    void writeFailed();

private:
    void keptRoundChanged();

    KeptRoundProvider& keptRound_;
    QString setAsideNotice_;
    bool writeFailing_ = false;
    Subscription listener_;
};

}  // namespace vorrald
