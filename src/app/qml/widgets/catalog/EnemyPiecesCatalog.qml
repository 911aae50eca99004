import QtQuick
import Vorrald

// The enemy kinds, then the boss.
PieceKindsCatalog {
    objectName: "enemyPiecesCatalog"
    label: "Enemy Pieces"
    explanation: ["Every several turns, enemy pieces are summoned in a wave around the board"]
    kindNames: KindCatalog.enemyPieceNames
}
