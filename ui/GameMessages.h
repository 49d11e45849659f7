#pragma once

// The four things the game tells the player, each in a modal message box.
inline constexpr const char* PlaceShipsMessage = "Расставьте Ваши корабли на левой доске.";
inline constexpr const char* OpenFireMessage = "Расстреливайте вражеские корабли на правой доске.";
inline constexpr const char* PlayerWonMessage = "Поздравляем! Вы выиграли!";
inline constexpr const char* PlayerLostMessage = "К сожалению Вы проиграли!";
