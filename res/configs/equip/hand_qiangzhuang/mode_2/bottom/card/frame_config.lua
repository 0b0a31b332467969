local root = {
	endX = -59.00,
	endY = 139.00,
	endIdx = 5,
	fallingIdx = 3,
	frames = {
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -54.54,
			posY = 109.24,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -55.65,
			posY = 116.68,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -56.77,
			posY = 124.12,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -57.88,
			posY = 131.56,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -59.00,
			posY = 139.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -59.00,
			posY = 139.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -59.00,
			posY = 139.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -59.00,
			posY = 139.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root