// Every text the page itself shows (buttons, tooltips, panels, messages), in
// one table, in the program's own language; the program's own texts (the
// picture, the window title) come from the program. The catalogs po/*.po
// translate them: the build writes their page entries into kelpra-texts.js
// (window.KELPRA_CATALOGS), loaded before this file. A new text goes here,
// marked N_(), and tools/catalogs.sh takes it into the template.
//
// The language: ?lang=CODE, else the one chosen in the page's menu before
// (kept in the browser's storage), else the browser's first language there is a
// catalog for, else the program's own texts (""). window.KELPRA_LANGUAGE holds it.
"use strict";
(function () {
  function N_(text) { return text; }
  var TEXTS = {
    loading: N_("KELPRA se charge…"),
    noWebAssembly: N_("Ce navigateur ne sait pas exécuter WebAssembly : KELPRA ne peut pas y tourner."),
    couldNotStart: N_("KELPRA n'a pas pu démarrer."),
    programMissing: N_("kelpra.js est introuvable à côté de cette page."),
    ended: N_("KELPRA est terminé."),
    restart: N_("Recommencer"),
    // The page's own buttons: label and tooltip.
    fullScreen: { label: N_("Plein écran"), title: N_("Plein écran (F11)") },
    picture: { label: N_("Image"), title: N_("Enregistrer l’image (Impr. écran, F8)") },
    help: { label: "?", title: N_("Texte d’aide à côté de l’image (touche ?)") },
    keys: { label: N_("Touches"), title: N_("Montrer ou cacher les touches à l’écran") },
    guide: { label: N_("Guide"), title: N_("Le guide pour la classe (en anglais)") },
    about: { label: N_("À propos"), title: N_("Licence de KELPRA et des polices") },
    close: { label: N_("Fermer"), title: N_("Fermer ce panneau") },
    language: N_("Langue"),
    // The keys on screen: each sends the key the keyboard sends.
    keySpace: { label: N_("Espace"), title: N_("Arrête le show automatique (barre ESPACE)") },
    keyEscape: { label: N_("Échap"), title: N_("Quitter : ouvre la question de sortie (Échap)") },
    keyYes: { label: "y", title: N_("Oui à la question de sortie (y)") },
    keyNo: { label: "n", title: N_("Non à la question de sortie (n)") },
    keyPageUp: { label: "Pg↑", title: N_("Remonte le texte d’aide d’une ligne (pg-up)") },
    keyPageDown: { label: "Pg↓", title: N_("Descend le texte d’aide d’une ligne (pg-down)") },
    // Panels.
    helpHeading: N_("Texte d’aide de KELPRA"),
    guideHeading: N_("KELPRA en classe"),
    aboutHeading: N_("À propos de KELPRA"),
    aboutIntro: N_("KELPRA est sous licence MIT. Les polices de la console viennent des paquets Debian console-data et console-setup-linux ; leurs notes de copyright suivent."),
    // The tab's title for a few seconds after F8 or the picture button.
    pictureSaved: N_("Image téléchargée : {name}"),
    pictureFailed: N_("Image non enregistrée : {why}"),
    pictureFailedCanvas: N_("le navigateur n’a pas pu en faire un PNG"),
    // Scenes: the open and link buttons and what they say.
    sceneOpen: { label: N_("ouvrir"), title: N_("Ouvrir une scène (.kelpra) ou une leçon (.kelpra-lesson)") },
    sceneLink: { label: N_("lien"), title: N_("Mettre la scène dans l’adresse et la copier") },
    linkCopied: N_("lien copié"),
    linkReady: N_("lien dans la barre d’adresse"),
    badLink: N_("Le lien ne contient pas de scène lisible."),
    badLessonLink: N_("Le lien ne contient pas de leçon lisible."),
    lessonLinkReady: N_("lien de la leçon dans la barre d’adresse"),
    sceneNotOpened: N_("scène non ouverte : le fichier n’a pas pu être lu"),
  };

  var catalogs = window.KELPRA_CATALOGS || { languages: [], texts: {} };
  function known(code) {
    code = String(code || "").toLowerCase().split(/[-_]/)[0];
    if (code === "fr") return "";
    return catalogs.languages.some(function (l) { return l.code === code; }) ? code : null;
  }
  function chosenLanguage() {
    var asked = /(?:^|[?&])lang=([^&]*)/.exec(location.search.slice(1));
    var code = null;
    try { code = asked ? known(decodeURIComponent(asked[1])) : null; } catch (e) { /* a bad %-sequence */ }
    if (code !== null) return code;
    var kept = null;
    try { kept = localStorage.getItem("kelpra-language"); } catch (e) { /* storage off */ }
    if (kept !== null && known(kept) !== null) return known(kept);
    var wanted = navigator.languages || [navigator.language];
    for (var i = 0; i < wanted.length; ++i) if (known(wanted[i]) !== null) return known(wanted[i]);
    return "";
  }
  var language = chosenLanguage();
  var table = catalogs.texts[language] || {};
  function translated(value) {
    if (typeof value === "string") return table[value] || value;
    var out = {};
    Object.keys(value).forEach(function (k) { out[k] = translated(value[k]); });
    return out;
  }
  window.PAGE_TEXTS = translated(TEXTS);
  window.KELPRA_LANGUAGE = language;
  // The menu's entries: the program's own texts first, then each catalog.
  window.KELPRA_LANGUAGES = [{ code: "", name: catalogs.designName || "Français" }].concat(catalogs.languages);
  // A choice in the menu: kept for the next visit, and the page starts again in it.
  window.kelpraChooseLanguage = function (code) {
    try { localStorage.setItem("kelpra-language", code); } catch (e) { /* storage off */ }
    var search = location.search.replace(/([?&])lang=[^&]*&?/, "$1").replace(/[?&]$/, "");
    if (search === location.search) location.reload();
    else location.search = search;
  };
  document.documentElement.lang = language || "fr";
})();
