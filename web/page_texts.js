// Every text the page itself shows (buttons, tooltips, panels, messages), in
// one table, so that they can be translated in one place. The program's own
// texts (the picture, the window title) come from the program.
"use strict";
window.PAGE_TEXTS = {
  loading: "KELPRA se charge…",
  noWebAssembly: "Ce navigateur ne sait pas exécuter WebAssembly : KELPRA ne peut pas y tourner.",
  couldNotStart: "KELPRA n'a pas pu démarrer.",
  programMissing: "kelpra.js est introuvable à côté de cette page.",
  ended: "KELPRA est terminé.",
  restart: "Recommencer",
  // The page's own buttons: label and tooltip.
  fullScreen: { label: "Plein écran", title: "Plein écran (F11)" },
  picture: { label: "Image", title: "Enregistrer l’image (Impr. écran, F8)" },
  help: { label: "?", title: "Texte d’aide à côté de l’image (touche ?)" },
  keys: { label: "Touches", title: "Montrer ou cacher les touches à l’écran" },
  about: { label: "À propos", title: "Licence de KELPRA et des polices" },
  close: { label: "Fermer", title: "Fermer ce panneau" },
  // The keys on screen: each sends the key the keyboard sends.
  keySpace: { label: "Espace", title: "Arrête le show automatique (barre ESPACE)" },
  keyEscape: { label: "Échap", title: "Quitter : ouvre la question de sortie (Échap)" },
  keyYes: { label: "y", title: "Oui à la question de sortie (y)" },
  keyNo: { label: "n", title: "Non à la question de sortie (n)" },
  keyPageUp: { label: "Pg↑", title: "Remonte le texte d’aide d’une ligne (pg-up)" },
  keyPageDown: { label: "Pg↓", title: "Descend le texte d’aide d’une ligne (pg-down)" },
  // Panels.
  helpHeading: "Texte d’aide de KELPRA",
  aboutHeading: "À propos de KELPRA",
  aboutIntro: "KELPRA est sous licence MIT. Les polices de la console viennent des paquets Debian console-data et console-setup-linux ; leurs notes de copyright suivent.",
  // The tab's title for a few seconds after F8 or the picture button.
  pictureSaved: "Image téléchargée : {name}",
  pictureFailed: "Image non enregistrée : {why}",
  pictureFailedCanvas: "le navigateur n’a pas pu en faire un PNG",
};
