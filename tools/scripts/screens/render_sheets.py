#!/usr/bin/python3
"""Shoots every screen a player can reach, in each language and screen shape, and lays them out as contact sheets.

    python3 tools/scripts/screens/render_sheets.py [--build build-debug] [--only NAME ...]
        [--locales all | LOCALE ...] [--sizes SIZE ...] [-j 6]

Each recipe of recipes.py runs in a fresh driver for every language and size. The sheets go to
docs/screenshots/sheets/ (one a language and shape) with problems.md, which lists per screen the texts that overflow
their box or lack glyphs. The full-size shots stay in the work folder (build-debug/screens/ by default)."""

import argparse
import concurrent.futures
import json
import os
import sys
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from recipes import RECIPES, short_content  # noqa: E402
from session import Session  # noqa: E402
from sheet import write_problems, write_sheet  # noqa: E402

LOCALES = ["en_US", "de_DE", "ja_JP"]
ALL_LOCALES = ["en_US", "fr_FR", "de_DE", "ja_JP", "ko_KR", "pt_BR", "es_ES", "zh_TW", "vi_VN"]
SIZES = ["720x960", "720x1280", "720x1680"]
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def run_recipe(drive, work, content, locale, size, area, name, steps):
    shots_dir = os.path.join(work, locale, size)
    os.makedirs(shots_dir, exist_ok=True)
    session = Session(drive, size, locale, shots_dir, content if steps.short else None)
    error = None
    try:
        steps(session)
    except Exception as failure:  # a screen that cannot be reached is reported, and the rest go on
        error = f"{type(failure).__name__}: {failure}"
    finally:
        session.close()
    return {"locale": locale, "size": size, "area": area, "recipe": name, "error": error,
            "shots": [{"name": n, "path": p, "problems": pr} for n, p, pr in session.shots]}


def merged_with_earlier(results, path):
    """A partial run replaces its own screens among the earlier run's, so the sheets keep every screen."""
    if not os.path.exists(path):
        return results
    with open(path) as earlier:
        kept = json.load(earlier)
    fresh = {(r["locale"], r["size"], r["recipe"]) for r in results}
    known = {name for _, name, _ in RECIPES}
    return results + [r for r in kept if (r["locale"], r["size"], r["recipe"]) not in fresh and r["recipe"] in known]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-debug"))
    parser.add_argument("--work", help="where the full-size shots go (default BUILD/screens)")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screenshots", "sheets"))
    parser.add_argument("--only", nargs="*", help="recipes to run; the other screens come from the last run's shots")
    parser.add_argument("--locales", nargs="*", default=LOCALES,
                        help="device locales to render (default: %(default)s); 'all' gives the nine languages")
    parser.add_argument("--sizes", nargs="*", default=SIZES)
    parser.add_argument("-j", "--jobs", type=int, default=6)
    args = parser.parse_args()
    if "all" in args.locales:
        args.locales = ALL_LOCALES
    drive = os.path.join(args.build, "glintbay-drive")
    work = args.work or os.path.join(args.build, "screens")
    chosen = [r for r in RECIPES if not args.only or r[1] in args.only]

    content = short_content(args.build, work)
    results = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(run_recipe, drive, work, content, locale, size, area, name, steps)
                for locale in args.locales for size in args.sizes for area, name, steps in chosen]
        for job in concurrent.futures.as_completed(jobs):
            result = job.result()
            results.append(result)
            state = result["error"] or f"{len(result['shots'])} shots"
            print(f"{result['locale']} {result['size']} {result['recipe']}: {state}", flush=True)

    results = merged_with_earlier(results, os.path.join(work, "results.json"))
    order = {name: index for index, (_, name, _) in enumerate(RECIPES)}
    results.sort(key=lambda r: order.get(r["recipe"], len(order)))
    with open(os.path.join(work, "results.json"), "w") as out:
        json.dump(results, out, indent=1)
    os.makedirs(args.out, exist_ok=True)
    for locale in args.locales:
        for size in args.sizes:
            mine = [r for r in results if r["locale"] == locale and r["size"] == size]
            write_sheet(mine, os.path.join(args.out, f"{locale}_{size}.png"), f"{locale}  {size}")
    write_problems(results, os.path.join(args.out, "problems.md"))
    failed = [r for r in results if r["error"]]
    for r in failed:
        print(f"not reached: {r['locale']} {r['size']} {r['recipe']}: {r['error']}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
