// The help text and the banners of the automatic show, and the help window.
#include "screen/help_text.h"

#include "gfx/grx.h"
#include "language/language.h"
#include "screen/cp437_table.h"
#include "screen/panel_fonts.h"
#include "state/mode_table.h"

// The texts of the help, in the program's own language; the catalogs under po/
// translate them line for line (language/text_marker.h says how to add one).
// Lines 15 and 16 begin with the PC font's arrow glyphs.
const char* const HELP_LINES[HELP_LINE_COUNT] = {
    /*  0 */ N_("Version 7.2.4b.W. en mode fenêtre. Touches pg-up,pg-down pour bouger ce texte."),
    /*  1 */ N_("Mon travail explique la relativité par la mécanique classique des ondes."),
    /*  2 */ N_("Ce programme illustre une partie de mes découvertes faites avant et après 1975."),
    /*  3 */ N_("Toutes les ondes affichées sont rigoureusement vraies."),
    /*  4 */ N_("La mise à vitesse v d'une onde, en mécanique classique, est un fait inconnu."),
    /*  5 */ N_("Examiner attentivement la démonstration pour voir certaines possibilités du"),
    /*  6 */ N_("programme. Pour stopper la démo., taper une touche. Pour la relancer taper A."),
    /*  7 */ " ",
    /*  8 */ N_("L'écran animé est enroulé de gauche à droite."),
    /*  9 */ N_("Chaque case à cliquer avec la souris a son équivalent au clavier. "),
    /* 10 */ " ",
    /* 11 */ N_("F1..F5 : choix écran 1° clic, puis chgt de show avec clic droit ou  gauche"),
    /* 12 */ N_("                                                        sur le même bouton."),
    /* 13 */ N_("0,...,9,a,b : choix d'une onde, avec le bouton gauche "),
    /* 14 */ N_("              le bouton droit la marque avec *,utilisé ensuite avec f ."),
    /* 15 */ N_("▲,▼ : augmente, diminue la vitesse v .Idem pour la troisième onde. "),
    /* 16 */ N_("◄,► : déplace l'origine relative or, marquée en rouge."),
    /* 17 */ N_("k : pose, enlève une seule horloge, celle sur l'unité rouge or ."),
    /* 18 */ N_("K : enlève toutes les horloges, en pose un ensemble prédéfini ."),
    /* 19 */ N_("h : cache, montre les horloges posées."),
    /* 20 */ N_("u : cache, montre les unités sous les horloges."),
    /* 21 */ N_("z : le point rouge est pris comme origine des unités."),
    /* 22 */ N_("g : l'observateur (classique) suit S1 sur l'unité rouge."),
    /* 23 */ N_("D,d : augmente, diminue l'incrémentation dt du temps entre deux images."),
    /* 24 */ N_("W,w : (modifie dly) augmente, diminue le delai d'attente entre deux images."),
    /* 25 */ N_("      Faire dly=0 pour un maximum d'images par seconde."),
    /* 26 */ N_("+,- : augmente, diminue le nombre de périodes ou demi-périodes visualisées."),
    /* 27 */ N_("r,R,m,M : permet d'ajuster la position des ondes sur l'écran ."),
    /* 28 */ N_("s,S : cache, affiche une des ondes visualisées (So ou S1)."),
    /* 29 */ N_("P,p : gèle l'écran, les touches restent actives. A utiliser souvent."),
    /* 30 */ N_("o : remet le temps t des origines rouges à 0, et les aligne."),
    /* 31 */ N_("i : réinitialise temps vitesses et origines."),
    /* 32 */ N_("F1..F5 : choix du mode graphique, puis du type d'animation."),
    /* 33 */ N_("T : montre, cache un troisième système (S2), et ajuste les positions en y."),
    /* 34 */ N_("H : quand T actif, montre, cache S2. Ne modifie pas les positions en y."),
    /* 35 */ N_("= : quand T est actif, fait S2=S1 , pour l'expérience des jumeaux."),
    /* 36 */ N_("V,v : permet de modifier la vitesse de S2, idem avec la souris."),
    /* 37 */ N_("<,>,& : montre,cache, les composantes des ondes stationnaires."),
    /* 38 */ N_("f : construit une onde à la souris. Pick-up prend l'onde marquée '*' . "),
    /* 39 */ N_("F : autre choix de fonctions."),
    /* 40 */ N_("Echap, ou bouton x tout à droite (à la souris) : quitter."),
    /* 41 */ N_("c,C : clavier seulement, permet de changer de couleur."),
    /* 42 */ N_("x,X,y,Y : modifient les amplitudes des ondes"),
    /* 43 */ N_("Si onde de compression, x,X modifient la fréquence, y,Y l'amplitude"),
    /* 44 */ N_("n : onde plane. Un clic droit sur s,S,H redonne une des ondes centrales."),
    /* 45 */ N_("                Touches , ; :  idem clic droit sur s,S,H ci-dessus."),
    /* 46 */ N_("j,J : fait tourner l'onde plane. Active seulement si n active."),
    /* 47 */ N_("A : clavier uniquement, relance le show automatique."),
    /* 48 */ N_("I : clavier uniquement, lance le show 1/7 ."),
    /* 49 */ N_("B : clavier uniquement, cache le troisième système si visible."),
    /* 50 */ N_("N : clavier uniquement, affiche le groupe des 12 premières ondes."),
    /* 51 */ N_("L : clavier uniquement, permet de passer au show suivant."),
    /* 52 */ N_("Les touches I,B,N,L ne servent qu'au programme, en mode show automatique."),
    /* 53 */ " ",
    /* 54 */ N_("         Un bref aperçu de mes travaux."),
    /* 55 */ N_("Les formules de Lorentz sont: x'=(x-vt)/b ; t'=(t-(vx)/c^2)/b ."),
    /* 56 */ N_("avec b=sqrt(1-v^2/c^2) "),
    /* 57 */ N_("Toute onde transversale est donnée par: y=f(ct-x)+g(ct+x) ,"),
    /* 58 */ N_("où f et g sont des fonctions arbitraires."),
    /* 59 */ N_("y=f(ct'-x')+g(ct'+x') est toujours une onde sur la corde considérée,"),
    /* 60 */ N_("c'est l'onde de départ mise à vitesse v . (-c<v<c) "),
    /* 61 */ N_("<< car on a: ct'- x'= ((1+v/c)/b)(ct-x) , ct'+ x' =((1-v/c)/b)(ct+x)   >>"),
    /* 62 */ N_("Ici, les ondes transversales sont y=f(ct-x)-f(ct+x) , f périodique"),
    /* 63 */ N_("de période p. x=k*p/2 (k entier) sont des points immobiles de l'onde."),
    /* 64 */ N_("Dans l'onde mise à vitesse v, les points immobiles précédents"),
    /* 65 */ N_("se déplacent à vitesse v le long de la corde."),
    /* 66 */ N_("Soit E l'énergie totale du système au repos. L'énergie totale"),
    /* 67 */ N_("du système à vitesse v est alors E/b (w=mc^2) comme en relativité,"),
    /* 68 */ N_(" traditionnelle.(L'énergie potentielle des extrèmités est prise en compte)  "),
    /* 69 */ " ",
    /* 70 */ N_("Conséquences : ce programme en premier,"),
    /* 71 */ N_("               c n'est pas une vitesse limite universelle,"),
    /* 72 */ N_("               les ondes classiques, se comportent en corpuscules,"),
    /* 73 */ N_("               une fine analyse de l'expérience de Michelson et Morlay "),
    /* 74 */ N_("               est en faveur de l'éther . etc... ."),
    /* 75 */ " ",
    /* 76 */ N_("Notes sur cette version du programme."),
    /* 77 */ N_("Le programme tourne dans une fenêtre du bureau, en 256 couleurs."),
    /* 78 */ N_("Chaque image est composée hors écran puis copiée d'un seul bloc sur l'écran."),
    /* 79 */ N_("Les cases du panneau et leurs valeurs sont redessinées par chaque commande."),
    /* 80 */ N_("La fenêtre peut être agrandie ou mise en plein écran (F11 ou Alt+Entrée) :"),
    /* 81 */ N_("l'image reste nette, et la souris suit l'agrandissement."),
    /* 82 */ N_("Touches de la fenêtre : Echap ou la case de fermeture pour quitter,"),
    /* 83 */ N_("pg-up, pg-down pour faire défiler ce texte, F1..F5 pour la taille de l'écran."),
    /* 84 */ N_("Les touches &, <, ; et : marchent avec un clavier azerty comme qwerty."),
    /* 85 */ N_("Nouveau : la grande police de la question de sortie dessine chaque caractère."),
    /* 86 */ " ",
    /* 87 */ N_("Le temps de l'animation avance de dt par image, sans lien avec l'heure réelle."),
    /* 88 */ N_("Le show automatique est une suite enregistrée de touches; ESPACE l'arrête."),
    /* 89 */ " ",
    /* 90 */ N_("Ne lit que ses polices. Impr. écran ou F8 : image PNG; F9, F9 : animation GIF."),
    /* 91 */ N_("Les ondes dessinées à la souris (touche f) restent jusqu'à la fin du programme."),
    /* 92 */ N_("Une onde dessinée remplace celle de sa case; la touche deux fois les échange."),
    /* 93 */ N_("Une unité de longueur vaut 25 points à l'écran; la vitesse c des ondes vaut 5."),
    /* 94 */ N_("Les profils des ondes sont calculés en double précision, point par point."),
    /* 95 */ N_("Les textes sont écrits dans la page de code des polices PC."),
    /* 96 */ N_("En 640x480 il n'y a pas de panneau de titre; en mode F2, pas de texte d'aide."),
    /* 97 */ N_("Fin du texte d'aide. pg-up pour remonter."),
};

// The order has to match the DemoBanner values, since demo_banner indexes this array through them:
// entry 0 offers F4 to enlarge and serves modes 2 and 4, entry 1 offers F5 to shrink and serves
// mode 3.
const char* const DEMO_BANNERS[DEMO_BANNER_COUNT] = {
    N_("Stopper la démo.: barre ESPACE. Accélérer, ralentir, agrandir ...: w,W,F4 ..."),
    N_("Stopper la démo.: barre ESPACE. Accélérer, ralentir, diminuer ...: w,W,F5 ..."),
};

namespace {

// Lowest mode that has room for the help window. Both public entry points test it before touching
// the offset, so a stay in mode 0 or 1 leaves the reader's place in the text as it was.
constexpr int FIRST_HELP_MODE = 2;
// Largest offset allowed, 97 for 98 lines. Stopping here rather than at the last full page means
// the text can be scrolled until a single line is left, but never to an empty window.
constexpr int LAST_HELP_LINE = HELP_LINE_COUNT - 1;
constexpr int TITLE_BOX = COMPONENTS_GROUP_BOX;  // the window spans the main grid up to this box's right edge

// A function-local static, so the conversion to CP437 is done by the first call that needs a line
// and the same table serves each later call.
const Cp437Table<HELP_LINE_COUNT>& help_table() {
    static const Cp437Table<HELP_LINE_COUNT> table(HELP_LINES);
    return table;
}

// Kept apart from the help table so that asking for a banner does not convert the whole help text.
const Cp437Table<DEMO_BANNER_COUNT>& banner_table() {
    static const Cp437Table<DEMO_BANNER_COUNT> table(DEMO_BANNERS);
    return table;
}

}  // namespace

// Works from the UTF-8 source lines and not from help_table(), because its readers want UTF-8 and
// may ask for a language of their own. Each entry adds one line end, the blank ones too, so line k
// of the document matches HELP_LINES[k].
std::string help_text_document(int language) {
    std::string text;
    for (const char* line : HELP_LINES) {
        text += translate_in(language, line);
        text += '\n';
    }
    return text;
}

// No range test here: the table's own indexing is relied on to give the empty text for a k outside
// the help.
std::string_view help_line(int k) { return help_table()[k]; }

// Any mode other than 3 gets entry 0. Modes 0 and 1 would too, but draw_help_text returns before
// asking for them.
std::string_view demo_banner(int mode) {
    return banner_table()[mode == 3 ? DEMO_BANNER_MODE_3 : DEMO_BANNER_MODES_2_4];
}

namespace {

// Callers move by one line; any other step still ends inside the text.
void move_help_offset(SimulationState& state, int delta) {
    // The step is added first and the sum clamped after, so PgUp at offset 0 goes to -1 and back
    // to 0, and PgDn at 97 goes to 98 and back to 97. A delta of 0 leaves an offset already in
    // range unchanged.
    state.panel.help_offset += delta;
    if (state.panel.help_offset < 0) state.panel.help_offset = 0;
    if (state.panel.help_offset > LAST_HELP_LINE) state.panel.help_offset = LAST_HELP_LINE;
}

}  // namespace

// Only the offset and a flag change here. Several page keys handled before the next draw step
// therefore add up in the offset and cost one redraw, which draw_marked_parts makes with a delta
// of 0 so that the move is not applied twice.
void scroll_and_mark_help_text(SimulationState& state, int mode, int delta) {
    if (mode < FIRST_HELP_MODE || mode >= GRAPHICS_MODE_COUNT) return;
    move_help_offset(state, delta);
    state.loop.help_text_to_draw = true;
}

// Clears the window, settles the offset, then writes downwards from the top: the banner if the
// automatic show runs, and as many help lines as start above the bottom of the screen.
void draw_help_text(SimulationState& state, int mode, int delta) {
    // Must stay ahead of the MODE_TABLE lookup below, which uses mode as an index without any test
    // of its own.
    if (mode < FIRST_HELP_MODE || mode >= GRAPHICS_MODE_COUNT) return;
    const int mode_height = MODE_TABLE[mode].height;
    const Box& b20 = state.panel.box_table[TITLE_BOX];
    // Top of the window: the animation area, three box heights and 18 pixels of margin. With boxes
    // 20 high and an area of 300, y starts at 60 + 300 + 18 = 378. The value depends on the
    // current mode's layout, so the box table and the area must already be set for this mode.
    int y = 3 * state.panel.box_table[0].h + state.area.anim_height + 18;
    const int lh = PANEL_CELL_HEIGHT;

    // A null context selects the screen in GRX. Without this the text would go to whatever
    // off-screen picture was last drawn into.
    GrSetContext(nullptr);
    // The clip box makes the clear below touch the help window alone and spare the panel above it
    // and whatever stands to its right. Its corners are inclusive, hence the two -1.
    GrSetClipBox(0, y, b20.x + b20.w - 1, mode_height - 1);
    GrClearClipBox(state.colours.navy);
    // The clip box belongs to the context and outlives this function, so it is taken off again.
    // The text below is consequently not cut at the window's right edge.
    GrResetClipBox();

    move_help_offset(state, delta);

    // A copy, so that the font and colours chosen here do not leak into the panel_text option
    // shared with the other panel drawings.
    GrTextOption opt = state.screen.panel_text;
    opt.font = panel_font_8x16(state);
    opt.fg = state.colours.grey;
    opt.bg = state.colours.navy;
    // During the show the banner takes the first row and the help text starts one row lower, so
    // one line fewer fits.
    if (state.demo.enabled) {
        if (y < mode_height) {
            GrTextOption red = opt;
            red.fg = state.colours.red;
            const std::string_view banner = demo_banner(mode);
            // The length is passed because a string_view carries its own size and does not promise
            // a closing zero.
            GrDrawString(banner.data(), static_cast<int>(banner.size()), 0, y, &red);
        }
        // The row is counted whether or not the banner was drawn; when it did not fit, y is
        // already past the bottom and the loop below draws nothing.
        y += lh;
    }
    // Stops at the bottom of the screen or at the end of the text, whichever comes first. From y =
    // 378 in a height of 480, rows start at 378, 394 and so on to 474: seven lines, the last one
    // cut by the screen edge. At offset 97 one line is drawn and the rows under it keep the navy
    // of the clear.
    for (int k = state.panel.help_offset; y < mode_height && k <= LAST_HELP_LINE; ++k) {
        const std::string_view line = help_line(k);
        GrDrawString(line.data(), static_cast<int>(line.size()), 0, y, &opt);
        y += lh;
    }
}
