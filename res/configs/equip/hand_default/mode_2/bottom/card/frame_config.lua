local root = {
	endX = -55.00,
	endY = 140.00,
	endIdx = 5,
	fallingIdx = 3,
	frames = {
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -50.20,
			posY = 108.00,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 1,
			col = 4,
			posX = -51.40,
			posY = 116.00,
			scale = 0.65,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -52.60,
			posY = 124.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -53.80,
			posY = 132.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -55.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -55.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -55.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -55.00,
			posY = 140.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root