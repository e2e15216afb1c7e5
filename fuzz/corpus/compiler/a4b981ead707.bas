SET X.15 0
 bcf X_H,7
X_H
