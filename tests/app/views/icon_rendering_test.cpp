// Qt 6.4's distance-field glyph cache writes a glyph whose field is taller than the slot it sized
// for it past its CPU-side image on OpenGL (heap corruption). These cases measure every glyph of
// the bundled fonts as the cache does and check that each such icon is drawn natively on screen.
#include <QPainterPath>
#include <QQmlProperty>
#include <QRawFont>
#include <QTest>
#include <QtGui/private/qdistancefield_p.h>
#include <QtMath>
#include <memory>
#include <optional>

#include "support/app_instance.h"
#include "support/test_registry.h"
#include "catalog/kind_catalog.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// The cache's own sizes: glyph outlines at this size, reduced by `scale` to its base size of 54.
constexpr int outlineSize = 54 * 16;
constexpr qreal scale = 16;
constexpr qreal margin = 80 / scale;

// Whether the field Qt draws for the glyph is taller than the slot the cache keeps for it: the
// slot comes from the outline's box, the field from the same outline moved to the origin.
bool overrunsItsSlot(const QRawFont& font, quint32 glyph) {
    const QPainterPath outline = font.pathForGlyph(glyph);
    if (outline.isEmpty()) return false;
    const qreal boxHeight = outline.boundingRect().height() / scale;
    const int slotHeight = qCeil(boxHeight + 2 * margin);
    return QDistanceField(outline, glyph, false).height() > slotHeight;
}

// The code points of the font whose glyphs overrun, and how many glyphs were measured.
QList<char32_t> overrunningCodePoints(const QRawFont& font, int& measured) {
    QList<char32_t> found;
    QHash<quint32, bool> overruns;
    for (char32_t c = 0x20; c <= 0x10FFFF; ++c) {
        if (!font.supportsCharacter(c)) continue;
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
        if (glyphs.size() != 1 || glyphs.front() == 0) continue;
        auto known = overruns.find(glyphs.front());
        if (known == overruns.end()) known = overruns.insert(glyphs.front(), overrunsItsSlot(font, glyphs.front()));
        if (*known) found << c;
    }
    measured = int(overruns.size());
    return found;
}

}  // namespace

class IconRenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyGlyphThatOverrunsItsSlotIsAnIconDrawnNatively_data() {
        QTest::addColumn<QString>("file");
        // The icon set QML names the font by; none for the text font, which must have no such glyph.
        QTest::addColumn<std::optional<KindCatalog::IconSet>>("set");
        using Set = KindCatalog::IconSet;
        QTest::newRow("solid") << "fa-solid-900.ttf" << std::optional(Set::Solid);
        QTest::newRow("regular") << "fa-regular-400.ttf" << std::optional(Set::Regular);
        QTest::newRow("brands") << "fa-brands-400.ttf" << std::optional(Set::Brands);
        QTest::newRow("role playing") << "rpgawesome-webfont.ttf" << std::optional(Set::RolePlaying);
        for (const char* weight : {"400Regular", "600SemiBold", "700Bold", "800ExtraBold", "900Black"})
            QTest::newRow(weight) << QStringLiteral("Lexend_%1.ttf").arg(QLatin1String(weight))
                                  << std::optional<Set>();
    }
    void everyGlyphThatOverrunsItsSlotIsAnIconDrawnNatively() {
        QFETCH(QString, file);
        using OptionalSet = std::optional<KindCatalog::IconSet>;
        QFETCH(OptionalSet, set);
        const QRawFont font(QStringLiteral(":/assets/fonts/") + file, outlineSize);
        QVERIFY(font.isValid());
        int measured = 0;
        const QList<char32_t> overrunning = overrunningCodePoints(font, measured);
        QVERIFY(measured > 100);  // the smallest, Font Awesome Regular, has 212
        if (!set) {
            QVERIFY(overrunning.isEmpty());
            return;
        }
        KindCatalog catalog;
        for (char32_t c = 0x20; c <= 0x10FFFF; ++c) {
            if (!font.supportsCharacter(c)) continue;
            const bool native = catalog.drawsIconNatively(*set, QString::fromUcs4(&c, 1));
            QVERIFY2(native == overrunning.contains(c), qPrintable(QString::number(uint(c), 16)));
        }
    }

    // The Movement effect's icon is one of them: Help draws it in a lesson, chips and the catalog
    // wherever the effect shows.
    void textIconsTakeTheirIconsRenderType() {
        AppInstance app;
        QVERIFY(app.isReady());
        const auto icons = app.addOverlay(R"(
import QtQuick
import Vorrald
Row {
    TextIcon { objectName: "movement"; icon: KindCatalog.effect("Movement").icon }
    TextIcon { objectName: "damage"; icon: KindCatalog.effect("Damage").icon }
    TextIcon { objectName: "pawn"; glyph: "\uf443" }
}
)");
        QVERIFY(icons);
        const auto renderType = [&](const char* name) {
            return QQmlProperty::read(app.item(name), "renderType").toInt();
        };
        constexpr int qtRendering = 0, nativeRendering = 1;
        QCOMPARE(renderType("movement"), nativeRendering);
        QCOMPARE(renderType("damage"), qtRendering);
        QCOMPARE(renderType("pawn"), qtRendering);
    }
};

VORRALD_TEST_CASE(IconRenderingTest)
#include "icon_rendering_test.moc"
