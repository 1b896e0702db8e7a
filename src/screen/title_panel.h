// The eighth panel column of the two large graphics modes (3 and 4): the four
// caption lines naming the running show, and the title panel that names the kind
// of wave, warns while the automatic show runs and plots the selected profile.
//
// Invariants: in modes 0, 1 and 2 nothing here draws; the title panel's geometry
// comes from box 20 of the current layout; every operation leaves the screen as
// the current context.
#pragma once

#include <span>
#include <string_view>

#include "language/text_marker.h"
#include "state/simulation_state.h"

constexpr int SHOW_CAPTION_LINES = 4;

// The caption lines of every show, as the program writes them (UTF-8 here,
// drawn as CP437).
inline constexpr const char* SHOW_CAPTIONS[SHOW_COUNT][SHOW_CAPTION_LINES] = {
    {N_("Show 1/7."), N_("Onde sur ligne."), N_("x(t) et y(t) sont "), N_("indépendants. ")},
    {N_("2/7,onde de l'espace."), N_("Vue sur une ligne."), N_("Onde centrale. x(t),"),
     N_("y(t) indépendants.")},
    {N_("3/7,onde de l'espace."), N_("Vue sur une grille."), N_("x(t) et y(t) sont"), N_("indépendants.")},
    {N_("4/7,onde compression."), N_("Vue sur grille."), N_("Si centrale,utiliser"),
     N_("x,X,y,Y.0-b inactifs.")},
    {N_("Show 5/7,"), N_("onde de l'espace."), N_("Ici z(t)=x(t)+y(t)."), " "},
    {N_("Show 6/7,"), N_("onde de l'espace."), N_("z(t)=x(t)+y(t)"), N_("Petit écran.")},
    {N_("Show 7/7,"), N_("onde de l'espace."), N_("z(t)=x(t)+y(t)."), N_("Nuances gris.")},
};

// CP437 text of a caption line; empty for a show or line outside the table.
std::string_view show_caption(int show_type, int line);

// The title the panel writes for a show (CP437, in the chosen language):
// "Plane wave" whenever the plane wave is on.
std::string_view title_panel_title(int show_type, bool plane_wave);
// The notice under it while the automatic show runs ("Automatic show").
std::string_view title_panel_notice();
// The program's own texts of the title panel (UTF-8), for the checks of the catalogs.
std::span<const char* const> title_panel_texts();

// title_panel_x, _y, _width and _height from box 20, in modes 3 and 4 (other
// modes leave them as they are). Call after the layout.
void compute_title_panel_geometry(SimulationState& state, int mode);

// Composes the title panel in title_panel_image, copies it beside box 20 and
// writes the plane wave's angle under it. Nothing in modes below 3 or without
// the picture.
void draw_title_panel(SimulationState& state, int mode);

// Clears the caption area beside box 19 and writes the current show's four lines.
// Nothing in modes below 3.
void draw_show_captions(SimulationState& state, int mode);

// What a command does instead: marks the title panel or the show captions,
// which the pass's draw step draws once in the current mode.
void mark_title_panel(SimulationState& state);
void mark_show_captions(SimulationState& state);
