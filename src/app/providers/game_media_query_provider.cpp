/*
 * Derives the render surface's layout and safe margins from the window's size, the options and the
 * system's insets. A new size and an options change both end in `update`, which recomputes
 * everything before it emits `changed`.
 */
#include "providers/game_media_query_provider.h"


namespace vorrald {

GameMediaQueryProvider::GameMediaQueryProvider(OptionsProvider& options, FormFactor formFactor, const SafeArea& safeArea,
                                               QObject* parent)
    : QObject(parent), options_(options), formFactor_(formFactor), safeArea_(safeArea) {
    optionsListener_ = Subscription::to(options_, [this] { update(); });
    // Fills the layout before a window size is known: a default QSizeF has no area, so the scale
    // is 1.
    update();
}

void GameMediaQueryProvider::setWindowSize(double width, double height) {
    if (windowSize_ == QSizeF(width, height)) return;
    windowSize_ = QSizeF(width, height);
    update();
}

void GameMediaQueryProvider::update() {
    const Options options = options_.options();
    media_ = MediaQuery::of(windowSize_, options.aspectRatio, options.uiScaling, formFactor_);
    // The system's edges change with the window (a rotation, the bars shown or hidden).
    safeMargins_ = media_.renderInsetsOf(safeArea_.insets());
    Q_EMIT changed();
}

}  // namespace vorrald
