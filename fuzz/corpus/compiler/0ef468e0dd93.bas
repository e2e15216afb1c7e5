SET X.8 1
 bsf X_H,0
X_H
