local root = {
	plistName = "xianxi/jz_jin_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_bottom_2_01.png",
			posX = -18.00,
			posY = 46.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_02.png",
			posX = -18.00,
			posY = 46.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_03.png",
			posX = -18.00,
			posY = 46.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_04.png",
			posX = -18.00,
			posY = 46.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_05.png",
			posX = -10.11,
			posY = 31.17,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_06.png",
			posX = -2.22,
			posY = 16.34,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_07.png",
			posX = 5.67,
			posY = 1.51,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_08.png",
			posX = -18.00,
			posY = 46.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root