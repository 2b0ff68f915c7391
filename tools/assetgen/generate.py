#!/usr/bin/python3
"""Regenerates every picture, font, sound, sprite description, asset
library and asset map of the shipped data, and the art contact sheet.

    tools/assetgen/generate.py            writes data/ and build/contact-sheet.png (not kept in git)
    tools/assetgen/generate.py OUT        writes the same data tree into OUT only

The same inputs give byte-identical files."""
import argparse
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import atlas, atoms, character, descriptions, effects, flask, fonts, inworld, lab, libraries, molecules, png, sheet, sounds, sprite, ui  # noqa: E402
import glob  # noqa: E402
import tempfile  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GAME, BASE = "vozizid-oru", "game-base"
# The in-world framework's own library, and the award skins as the asset
# host serves them (<assets>/alib/skin/system-dialogue/<name>.alib).
IN_WORLD, AWARD_SKINS = "inWorld", os.path.join("assetHost", "alib", "skin", "system-dialogue")

ATLASES = [
    # (atlas XML file, image file, items)
    ("game.xml", "game.png", atoms.items),
    ("flask.xml", "flask.png", flask.items),
    ("explosion.xml", "explosion.png", effects.items),
    ("tumlet.xml", "tumlet.png", character.items),
    ("molecules2.xml", "molecules2.png", molecules.items),
    ("levelBoard.xml", "levelBoard.png", ui.level_board_items),
    ("UI.xml", "UI.png", ui.hud_items),
]
EFFECTS = ["beep", "boil1", "boil2", "bonusForm", "bonusUse", "click1", "click2", "combo", "endLevel", "explode",
           "hintSnd", "hum", "marble", "outOfMoves", "pop1", "pop2", "pop3", "quickBuzz", "unstableForm", "unstableUse"]
LINES = ["01Tumlet_sm_sound", "02Tumlet_sound", "03Tumlet_sm_sound", "03Tumlet_sound"] + \
        ["%02dTumlet_sound" % n for n in range(4, 16)] + ["16Tumlet_sm_sound"]


def _entry(name, file):
    return {"AssetName": name, "Source": "[remote]%s/device-assets/%s" % (GAME, file)}


def game_map(library_file):
    skin = [_entry("assets", library_file), _entry("font.png", "pomarlyMed64RW.png")]
    for n in ("comicSansMS48", "pomarlyFont44RY", "game"):
        skin.append(_entry(n, n + ".png"))
    skin.append(_entry("UI.png", "UI.png"))
    for n in ("flask", "tumlet", "explosion"):
        skin.append(_entry(n, n + ".png"))
    skin.append(_entry("molecules", "molecules2.png"))
    for n in ("backgroundExportImage1", "backgroundExportImage2", "backgroundExportImage3", "burntBoard", "levelBoard"):
        skin.append(_entry(n, n + ".png"))
    text = [_entry("font.xml", "pomarlyMed64RW.xml")]
    for n in ("comicSansMS48.xml", "pomarlyFont44RY.xml", "game.xml", "UI.xml", "flask.xml", "tumlet.xml", "explosion.xml"):
        text.append(_entry(n, n))
    text.append(_entry("molecules.xml", "molecules2.xml"))
    for n in ("explosionSprite.xml", "jarSprite1.xml", "jarSprite2.xml", "dadareDprites.xml", "levelBoard.xml",
              "levelBoardSprite.xml", "levelMoleculesCollection.xml", "hintHand.xml", "flask-glowing-liquid.xml",
              "flask-liquid-animation-1.xml", "flask-liquid-animation-2.xml", "flask-liquid-animation-3.xml",
              "flask-liquid-animation-4.xml"):
        text.append(_entry(n, n))
    sound = [_entry(n, n + ".ogg") for n in EFFECTS + LINES]
    assert (len(skin), len(text), len(sound)) == (15, 22, 37)
    return {"AssetMap": {"Skin": skin, "Text": text, "Sound": sound}}


def base_map(library_file):
    return {"AssetMap": {"Skin": [{"AssetName": "gameAsset", "Source": "[remote]%s/device-assets/%s" % (BASE, library_file)}]}}


# The sub-application descriptor shipped with the app: the one view the app
# hosts itself, the lab game.
DESCRIPTOR = [
    {"id": "1025", "name": GAME, "orientation": "landscape", "offlineSupport": "yes", "subView": "no",
     "isDirectWMode": "1"},
]


# The world client's own descriptor (the application folder of the in-world
# mode is data/inWorld): its places are compiled-in classes named by
# mainClass, the game and the game base's group are the shipped ones.
def _place(view_id, name, main_class, **attrs):
    entry = {"id": str(view_id), "name": name, "mainClass": "com.pomarly.subApplications." + main_class}
    entry.update(attrs)
    return entry


AROUND = "4256,4165"  # the top interface and the dock
WORLD_DESCRIPTOR = [
    _place(4273, "start-view", "startView::StartView", orientation="landscape", offlineSupport="yes", subView="no"),
    _place(9, "house", "house::House", orientation="landscape", offlineSupport="yes", subView="no",
           requiredSubApplications=AROUND),
    _place(4256, "top-interface", "topInterface::TopInterface", offlineSupport="yes", subView="yes", position="TOP"),
    _place(4165, "dock", "dock::Dock", offlineSupport="yes", subView="yes", position="BOTTOM"),
    _place(13, "arcade", "arcade::Arcade", orientation="landscape", offlineSupport="yes", subView="no",
           requiredSubApplications=AROUND),
    _place(4201, "log-out", "logOut::LogOut", orientation="landscape", offlineSupport="yes", subView="no"),
    _place(4254, "adoption", "adoption::Adoption", offlineSupport="no", subView="yes"),
    _place(4301, "ad-blocker-warning", "adBlockerWarning::AdBlockerWarning", offlineSupport="yes", subView="yes"),
    _place(4178, "daily-care", "dailyCare::DailyCare", offlineSupport="no", subView="yes"),
    _place(4166, "todays-announcement", "todaysAnnouncement::TodaysAnnouncement", offlineSupport="no", subView="yes"),
    _place(4275, "gift-box", "giftBox::GiftBox", orientation="portrait", offlineSupport="no", subView="yes"),
    {"id": "4289", "name": "game-base", "offlineSupport": "yes", "subView": "no"},
    {"id": "1025", "name": GAME, "mainClass": "com.pomarly.subApplications.vozizidOru::VozizidOru",
     "orientation": "landscape", "offlineSupport": "yes", "subView": "no", "isDirectWMode": "1"},
]


def write_descriptor(path, descriptor=None):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<subApplications>"]
    for entry in descriptor or DESCRIPTOR:
        lines.append("    <subApplication " + " ".join('%s="%s"' % kv for kv in entry.items()) + "/>")
    lines.append("</subApplications>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_json(path, obj):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(obj, f, indent=2)
        f.write("\n")


def find_packer(given=None):
    if given:
        return given
    if os.environ.get("ALIB_PACK"):
        return os.environ["ALIB_PACK"]
    found = sorted(glob.glob(os.path.join(REPO, "build", "*", "tools", "alib-pack")))
    if not found:
        sys.exit("generate.py: no alib-pack; build it (cmake --build build/test --target alib-pack) or pass --packer")
    return found[0]


def generate(data_dir, sheet_path=None, packer=None):
    packer = find_packer(packer)
    game_dir = os.path.join(data_dir, "subApplications", GAME)
    base_dir = os.path.join(data_dir, "subApplications", BASE)
    for d in (game_dir, base_dir):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(os.path.join(d, "device-assets"))
    assets = os.path.join(game_dir, "device-assets")

    textures, pages = {}, {}
    for xml_file, image_file, items in ATLASES:
        page, placed = atlas.write(assets, xml_file, image_file, items())
        pages[image_file] = (page, placed)
        for it in placed:
            textures[it.name] = sheet.cut(page, it)
    font_pages = fonts.write(assets)

    the_lab = lab.lab_surface()
    left, right = lab.halves(the_lab)
    pictures = {
        "backgroundExportImage1": left,
        "backgroundExportImage2": right,
        "backgroundExportImage3": lab.filler(),
        "burntBoard": lab.burnt(the_lab),
    }
    for name, surf in pictures.items():
        png.write_surface(os.path.join(assets, name + ".png"), surf)

    envelopes = sounds.write_all(assets)
    descs = descriptions.all_descriptions(envelopes)
    for name, root in descs.items():
        with open(os.path.join(assets, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(sprite.document(root))

    library_ext = "alib"
    with tempfile.TemporaryDirectory() as tmp:
        base_lib = libraries.game_base(packer, os.path.join(base_dir, "device-assets", "game-base-assets." + library_ext), tmp)
    game_lib = libraries.game(packer, os.path.join(assets, "vozizid-oru-assets." + library_ext), sheet.portrait(textures, descs))
    write_json(os.path.join(game_dir, "assetmap.json"), game_map("vozizid-oru-assets." + library_ext))
    write_json(os.path.join(base_dir, "assetmap.json"), base_map("game-base-assets." + library_ext))
    write_descriptor(os.path.join(data_dir, "subApplications", "subApplications.xml"))

    generate_in_world(data_dir, packer)

    if sheet_path:
        os.makedirs(os.path.dirname(sheet_path), exist_ok=True)
        pictures["BG_Blue"] = lab.bg_blue()
        png.write_surface(sheet_path, sheet.contact_sheet(pages, font_pages, pictures, descs, textures, the_lab, (base_lib, game_lib)))


def generate_in_world(data_dir, packer):
    """The in-world framework's library and the award skins."""
    framework_dir, skins_dir = os.path.join(data_dir, IN_WORLD), os.path.join(data_dir, AWARD_SKINS)
    for d in (framework_dir, skins_dir):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
    with tempfile.TemporaryDirectory() as tmp:
        inworld.framework(packer, os.path.join(framework_dir, "in-world-framework.alib"), tmp)
        for name in inworld.SKINS:
            inworld.award_skin(packer, name, os.path.join(skins_dir, name + ".alib"), tmp)
    # The world client's application folder: its descriptor, an asset map
    # per place (the places draw themselves) and the shipped catalogue.
    places = os.path.join(framework_dir, "subApplications")
    os.makedirs(places)
    write_descriptor(os.path.join(places, "subApplications.xml"), WORLD_DESCRIPTOR)
    for entry in WORLD_DESCRIPTOR:
        if entry["name"] in (GAME, "game-base"):
            continue
        os.makedirs(os.path.join(places, entry["name"]))
        write_json(os.path.join(places, entry["name"], "assetmap.json"), {"AssetMap": {"Skin": []}})
    os.symlink(os.path.join("..", "catalogue"), os.path.join(framework_dir, "catalogue"))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("out", nargs="?", help="write the data tree here instead of data/ (no contact sheet)")
    ap.add_argument("--sheet", help="also write the contact sheet to this file")
    ap.add_argument("--packer", help="the alib-pack program (default: $ALIB_PACK, else build/*/tools/alib-pack)")
    args = ap.parse_args()
    if args.out:
        generate(os.path.abspath(args.out), args.sheet, args.packer)
    else:
        generate(os.path.join(REPO, "data"), args.sheet or os.path.join(REPO, "build", "contact-sheet.png"), args.packer)


if __name__ == "__main__":
    main()
