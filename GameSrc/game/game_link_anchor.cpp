// Keeps the game library non-empty while its folders fill up.
namespace furrowly { int game_link_anchor = 0; }
