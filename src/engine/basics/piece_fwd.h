/*
 * Declares the piece, effect and state classes and names shared pointers to five of them, so
 * headers that only pass them around need not include their definitions.
 */
#pragma once

#include <memory>

namespace vorrald {

class Piece;
class BoardPiece;
class InventoryPiece;
class ShopPiece;
class AppliedEffect;
class PieceData;
class PlayerPieceData;
class EnemyPieceData;
class EffectData;
class GameState;

using PiecePtr = std::shared_ptr<Piece>;
using BoardPiecePtr = std::shared_ptr<BoardPiece>;
using InventoryPiecePtr = std::shared_ptr<InventoryPiece>;
using ShopPiecePtr = std::shared_ptr<ShopPiece>;
using AppliedEffectPtr = std::shared_ptr<AppliedEffect>;

}  // namespace vorrald
