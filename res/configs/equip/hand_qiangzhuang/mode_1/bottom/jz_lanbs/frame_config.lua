local root = {
	plistName = "xianxi/jz_lanbs_xianxi_bottom_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_bottom_1_01.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_02.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_03.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_04.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_05.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_06.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_07.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_08.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_1_09.png",
			posX = 7.62,
			posY = 12.48,
			scale = 0.98,
			rotation = 10.00
		}
	}
}
return root