#!/usr/bin/python3
"""usage: orca-speech.py LOG

Runs the Orca screen reader (Debian package orca) and appends every utterance
it speaks to LOG, one line each, as it is spoken. Orca hands each utterance
to its Python logger "speech" as "SPEECH OUTPUT: '...'"; a file handler on
that logger is all this adds. Used by hear-game.sh."""
import logging
import re
import sys

from orca import orca


class Utterance(logging.Formatter):
    def format(self, record):
        # Key echo carries the voice settings; keep the words only.
        return re.sub(r" \{.*\}$", "", record.getMessage())


handler = logging.FileHandler(sys.argv[1], mode="a", encoding="utf-8")
handler.setFormatter(Utterance())
speech = logging.getLogger("speech")
speech.setLevel(logging.INFO)
speech.addHandler(handler)

settings = orca.getSettingsManager()
settings.activate(None, {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
