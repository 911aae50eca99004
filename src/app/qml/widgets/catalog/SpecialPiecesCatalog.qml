import QtQuick
import Vorrald

// The player's special kinds, which are never merged.
PieceKindsCatalog {
    objectName: "specialPiecesCatalog"
    label: "Special Pieces"
    explanation: ["Player pieces that with special behaviors that cannot be merged",
                  "Only one special piece may appear in the shop at a time"]
    kindNames: KindCatalog.specialPieceNames
}
