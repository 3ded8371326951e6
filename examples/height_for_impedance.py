#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The height of a guide 0.9 inches wide whose Z(P,V) is 400 ohms at 10 GHz,
and its copper loss across the X band, 8.2 to 12.4 GHz."""
import numpy as np

import morvane

guide = morvane.synthesize_height(width=0.9, impedance="Z(P,V)", level=400, frequency=10)
print(f"height B = {guide['b_in']:.4f} inches, TE10 cutoff {guide['fc10_GHz']:.3f} GHz")

frequencies = np.linspace(8.2, 12.4, 43)
loss = morvane.conductor_loss(guide["a_in"], guide["b_in"], frequencies, resistivity="copper", roughness=1.0)
print(" f (GHz)  loss (dB/ft)")
for f, db in zip(frequencies, loss):
    print(f"{f:8.2f}  {db:12.4f}")
