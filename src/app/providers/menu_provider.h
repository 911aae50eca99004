#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "providers/menu_pages.h"

namespace vorrald {

struct ViewServices;

// The menu route's navigation: which screen is chosen, and the page stack that follows from it and
// from the profile and start-up state. One per menu route. Screens are named by their page keys
// ("menu", "game", "options", "catalog", "achievements", "statistics", "help", "credits").
class MenuProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QStringList pages READ pages NOTIFY changed)
    // The screens the main menu leads to, in its order: {key, label, page, hasTitle}.
    Q_PROPERTY(QVariantList screens READ screens CONSTANT)
    // The seed the next round plays; -1 lets the round draw one.
    Q_PROPERTY(double roundSeed MEMBER roundSeed_ NOTIFY roundSeedChanged)

public:
    explicit MenuProvider(QObject* parent = nullptr);

    QString screen() const { return menuPageKey(screen_); }
    QStringList pages() const { return pages_; }
    static QVariantList screens();
    // The entry of the screen with this key ({key, label, page, hasTitle}); empty for any other key.
    Q_INVOKABLE static QVariantMap screenEntry(const QString& screenKey);

    // Chooses a screen (an unknown key is ignored), with the swoosh sound.
    Q_INVOKABLE void setScreen(const QString& screenKey);
    // The back request of the route: from a screen to the main menu; ignored on the main menu.
    // Returns whether it was taken.
    Q_INVOKABLE bool back();

    // The profile and start-up state are followed from the engine's services.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void changed();
    void roundSeedChanged();

private:
    void rebuild();

    const ViewServices* services_ = nullptr;
    MenuOption screen_ = MenuOption::menu;
    QStringList pages_;
    double roundSeed_ = -1;
};

}  // namespace vorrald
