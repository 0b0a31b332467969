local root = {
	endX = 86.00,
	endY = -83.00,
	endIdx = 6,
	fallingIdx = 1,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 81.35,
			posY = -56.65,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 82.28,
			posY = -61.92,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 83.21,
			posY = -67.19,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 84.14,
			posY = -72.46,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 85.07,
			posY = -77.73,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 86.00,
			posY = -83.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 86.00,
			posY = -83.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 86.00,
			posY = -83.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root