local root = {
	endX = -57.00,
	endY = 132.00,
	endIdx = 5,
	fallingIdx = 3,
	frames = {
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -51.91,
			posY = 98.08,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -53.18,
			posY = 106.56,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -54.46,
			posY = 115.04,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -55.73,
			posY = 123.52,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -57.00,
			posY = 132.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -57.00,
			posY = 132.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -57.00,
			posY = 132.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -57.00,
			posY = 132.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root